#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kv::finance::bankfiles {

// One field of a fixed-width record, as a bank's layout table gives it.
struct CampoRegistro {
    enum class Tipo {
        N,       // numeric: zeros on the left; an empty, longer or non-digit value refuses the record
        A,       // alphanumeric: blanks on the right; a longer value is cut
        AInteiro,  // alphanumeric that must not be cut (codes): a longer value refuses the record
    };
    int de = 0;   // first position, from 1
    int ate = 0;  // last position
    Tipo tipo = Tipo::A;
    QString valor;
    QString nome;  // named in the refusal
};

// A record built from its field table. The fields must follow one another
// from position 1 to `largura` without gaps or overlaps (a layout mistake,
// std::logic_error). A value that does not fit a numeric or whole field, and
// a numeric field left empty or holding anything but digits, throw
// RemessaErro naming the field and `dono` ("do título 4711").
QString montarRegistro(const QList<CampoRegistro>& campos, const QString& dono, int largura = 240);
// The `dono` of the file header.
inline const QString kDonoCabecalhoArquivo = QStringLiteral("do cabeçalho do arquivo");

// Short constructors for the tables of the writers.
CampoRegistro campoN(int de, int ate, const QString& valor, const QString& nome = {});
// A numeric field the layout fills with zeros.
CampoRegistro campoZeros(int de, int ate);
CampoRegistro campoA(int de, int ate, const QString& valor, const QString& nome = {});
CampoRegistro campoInteiro(int de, int ate, const QString& valor, const QString& nome);

// An amount as its digits with two implied decimals and no separators
// ("1234.50" -> "123450"), to be zero-filled by its field. A negative amount
// cannot be written: RemessaErro naming the field and the owner.
QString digitosValor(const Decimal& valor, const QString& nome, const QString& dono);
// DDMMYYYY; an empty date gives an empty text (zeros in a numeric field).
QString dataRemessa(const QDate& data);

}  // namespace kv::finance::bankfiles
