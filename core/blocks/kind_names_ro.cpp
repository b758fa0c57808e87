/*
 * Turns a kind code into its Romanian name by direct indexing into a constant table. The table has
 * a row for every code from the first large kind to the last block kind, and a row belongs to a
 * code by position alone: the numbers beside the rows are comments that nothing checks. The lookup
 * rejects codes outside the table, subtracts the first code and returns a view of the literal, so
 * it allocates nothing and changes no state.
 */
#include "core/blocks/kind_names_ro.h"

#include <array>

#include "core/blocks/block_kind.h"

namespace zarvex {
namespace {

// The code that row 0 stands for. Both the table's length and the lookup depend on it: with codes
// 22 to 143 the length is 143 - 22 + 1 = 122 rows. A surplus row does not compile, but a missing
// one does: the rows after the gap each slip to the code before theirs, and the last entry becomes
// an empty view. The empty rows for codes 40 and 61 therefore have to stay, since dropping the
// first would give code 40 the name of code 41.
constexpr int kFirst = CodeOf(kFirstLargeKind);

// Written without diacritics, like the program's other Romanian texts. Codes 40 and 61 have no
// name in any language.
constexpr std::array<std::string_view, CodeOf(kLastBlockKind) - kFirst + 1> kNames = {
    "Element aperiodic (de ordinul intai)",            // 22
    "Element derivativ real",                          // 23
    "Element integro-derivativ (avans-intarziere)",    // 24
    "Regulator PI",                                    // 25
    "Element oscilant (de ordinul doi)",               // 26
    "Element integrator",                              // 27
    "Element cu functie de transfer arbitrara",        // 28
    "Element derivativ ideal",                         // 29
    "Amplificator",                                    // 30
    "Element de intarziere",                           // 31
    "Inversor",                                        // 32
    "Intrare treapta",                                 // 33
    "Intrare armonica",                                // 34
    "Intrare aleatoare",                               // 35
    "Functia delta",                                   // 36
    "Intrare rampa",                                   // 37
    "Valoare absoluta",                                // 38
    "Element de impuls (esantionare)",                 // 39
    "",                                                // 40
    "Dispozitiv de memorare",                          // 41
    "Formator de impulsuri de speta a doua",           // 42
    "Parabola",                                        // 43
    "Trigger (basculant)",                             // 44
    "Joc mecanic (luft)",                              // 45
    "Element de corectie",                             // 46
    "Blocul de optimizare",                            // 47
    "Convertor analogic-logic",                        // 48
    "Inversor universal",                              // 49
    "Integrator comandat (oprit la comanda nula)",     // 50
    "Integrator comandat (oprit la comanda nenula)",   // 51
    "Contact de releu normal inchis",                  // 52
    "Contact de releu normal deschis",                 // 53
    "Selector de intrare suplimentara 1",              // 54
    "Selector de intrare suplimentara 2",              // 55
    "Selector de intrare suplimentara 3",              // 56
    "Selector de intrare suplimentara 4",              // 57
    "Selector de intrare suplimentara 5",              // 58
    "Selector de intrare suplimentara 6",              // 59
    "Blocul caracteristicilor de frecventa",           // 60
    "",                                                // 61
    "Blocul caracteristicilor de timp",                // 62
    "Planul fazelor",                                  // 63
    "Element cu intarziere comandata",                 // 64
    "Blocul de proportionalitate inversa",             // 65
    "Releu ideal",                                     // 66
    "Saturatie",                                       // 67
    "Saturatie cu zona moarta",                        // 68
    "Zona moarta",                                     // 69
    "Releu cu zona moarta",                            // 70
    "Releu cu histerezis",                             // 71
    "Releu cu histerezis si zona moarta",              // 72
    "Functie putere",                                  // 73
    "Amplificator asimetric",                          // 74
    "Functie exponentiala (puterile lui A)",           // 75
    "Cuantificator universal",                         // 76
    "Cuantificator binar",                             // 77
    "Blocul parametrilor de regim",                    // 78
    "Functie patratica",                               // 79
    "Releu semn (cautator de extrem)",                 // 80
    "Comutator",                                       // 81
    "Structura tipica 1 (ASME)",                       // 82
    "Structura tipica 2 (ASME)",                       // 83
    "Comparator",                                      // 84
    "Functia sinus",                                   // 85
    "Functia cosinus",                                 // 86
    "Functia tangenta",                                // 87
    "Functia arctangenta",                             // 88
    "Functia exponentiala",                            // 89
    "Functia logaritmica",                             // 90
    "Element logic NU",                                // 91
    "Element logic SI cu 3 intrari",                   // 92
    "Element logic SAU cu 3 intrari",                  // 93
    "Element logic SI-NU cu 3 intrari",                // 94
    "Element logic SAU-NU cu 3 intrari",               // 95
    "Element logic SAU exclusiv",                      // 96
    "Intrare binara aleatoare",                        // 97
    "Limitator la stanga",                             // 98
    "Limitator la dreapta",                            // 99
    "Selector de maxim",                               // 100
    "Selector de minim",                               // 101
    "Regulator numeric",                               // 102
    "Generator armonic comandat in amplitudine",       // 103
    "Generator armonic comandat in frecventa",         // 104
    "Generator de impuls dreptunghiular",              // 105
    "Generator de tren de impulsuri dreptunghiulare",  // 106
    "Generator de impuls triunghiular",                // 107
    "Generator de semnal dinte de fierastrau 1",       // 108
    "Generator de semnal dreptunghiular",              // 109
    "Generator de semnal dinte de fierastrau 2",       // 110
    "Generator de semnal dinte de fierastrau 3",       // 111
    "Generator de functie de timp 1",                  // 112
    "Generator de functie de timp 2",                  // 113
    "Generator de functie de timp 3",                  // 114
    "Generator de functie de timp 4",                  // 115
    "Generator de functie de timp 5",                  // 116
    "Generator de semnal dinte de fierastrau 4",       // 117
    "Generator de semnal arbitrar",                    // 118
    "Generator monostabil (cu asteptare)",             // 119
    "Generator de functie de timp 6",                  // 120
    "Generator de functie de timp 7",                  // 121
    "Generator de functie de timp 8",                  // 122
    "Blocul de memorare a maximului",                  // 123
    "Blocul de memorare a minimului",                  // 124
    "Comutator I",                                     // 125
    "Comutator II",                                    // 126
    "Bistabil RS asincron",                            // 127
    "Bistabil JK asincron",                            // 128
    "Bistabil T",                                      // 129
    "Bistabil RS sincronizat pe nivel",                // 130
    "Bistabil JK sincronizat pe nivel",                // 131
    "Bistabil D sincronizat pe nivel",                 // 132
    "Bistabil RS sincronizat pe front",                // 133
    "Bistabil JK sincronizat pe front",                // 134
    "Bistabil D sincronizat pe front",                 // 135
    "Multiplexor 4 la 1 cu validare",                  // 136
    "Numarator cu modul arbitrar",                     // 137
    "Filtru trece-jos de ordinul I",                   // 138
    "Filtru trece-jos de ordinul II",                  // 139
    "Filtru trece-sus de ordinul I",                   // 140
    "Filtru trece-sus de ordinul II",                  // 141
    "Filtru trece-banda",                              // 142
    "Filtru opreste-banda",                            // 143
};

}  // namespace

// The view refers to a string literal, so it stays valid for the whole program and the caller has
// nothing to free. Emptiness is the only sign that there is no name, and it arises in two ways: a
// code outside the table gives a default view, whose data pointer is null, while codes 40 and 61
// give a view of an empty literal, whose pointer is not null. Callers should therefore test
// empty() and not the pointer.
std::string_view KindNameRo(int code) {
  // The upper limit follows the table's own size, so it moves along when the last block kind
  // changes. With 122 rows it is 22 + 122 = 144: code 143 is accepted, 144 is refused, and so is
  // 21, as are the one-cell element codes 0 to 16. The size is cast to int to keep the comparison
  // signed; in unsigned arithmetic a negative code would turn into a huge number.
  if (code < kFirst || code >= kFirst + static_cast<int>(kNames.size())) return {};
  // Code 22 reads row 0, code 31 reads row 9 (\"Element de intarziere\") and code 143 reads row
  // 121, the last. The array's operator[] does not check its index, so this relies on the range
  // test above: a code below 22 would give a negative difference, which the cast would turn into
  // an enormous index.
  return kNames[static_cast<std::size_t>(code - kFirst)];
}

}  // namespace zarvex
