#pragma once

#include <QString>

namespace kv::finance::bankfiles {

// The tax data a tax title keeps (FORTITULOS), read by the title's key while
// its payment record is written.
struct TributosTitulo {
    QString CODPAGTODARF;     // payment code, up to 4 characters
    QString COMPETENCIA;      // period, 6 characters
    QString REFERENCIA;       // reference, 17 characters
    QString NUMDIVATIVA;      // active-debt number, 13 characters
    QString NUMPARCNOTIFICA;  // instalment or notice number, 13 characters
};

// The title's tax data; all blank when the title is not there.
TributosTitulo TributosDoTitulo(int tiRegistro);

}  // namespace kv::finance::bankfiles
