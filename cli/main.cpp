#include <CLI/CLI.hpp>
#include <iostream>

int main(int argc, char** argv) {
  CLI::App app{"zarvex: simulate and analyse block-diagram schemes without a screen"};
  app.set_version_flag("--version", std::string("zarvex ") + ZARVEX_VERSION);
  app.require_subcommand(0, 1);
  CLI11_PARSE(app, argc, argv);
  if (argc <= 1) std::cout << app.help();
  return 0;
}
