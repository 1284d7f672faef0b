#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include "platform/Decimal.h"

#include <optional>

namespace kv::fiscal {

// A selection of the fiscal text file, read whole before the file is touched.
struct SelecaoTextoFiscal {
    QStringList colunas;
    QList<QVariantList> linhas;
    QVariant valor(int linha, const char* coluna) const
    {
        return linhas[linha].value(int(colunas.indexOf(QString::fromLatin1(coluna).toUpper())));
    }
};

// Runs a statement with its values bound and keeps every row.
SelecaoTextoFiscal SelecionarTextoFiscal(const QString& sql, const QVariantMap& valores);

// A value as text, a null as empty.
QString TextoDoValor(const QVariant& v);
// A text read as a whole number; 0 when it is none.
qint64 NumeroOuZero(const QVariant& v);
// A number as a Decimal (a null stays null). The layer gives exact numbers
// as Decimals and whole ones as integers, taken as they are; a double (a
// measure column: quantities, weights) is read with 15 significant digits;
// a text must be a number with a decimal point (ConversionError otherwise).
QVariant DecimalDoValor(const QVariant& v);
// The same as a Decimal, a null as 0.
Decimal ValorDecimal(const QVariant& v);
// A text typed by a user as an amount, in Brazilian notation ("1.234,56",
// "1234,56") or with a decimal point ("1234.56"); nothing when it is no
// number. A blank text is 0.
std::optional<Decimal> ValorDigitado(const QString& texto);

// A participant's document in the 15 positions of the invoice records: a
// company's CNPJ unchanged when it has 15 characters, else "0" and its first
// 14; a person's first 11 characters of the CPF, blanks behind.
QString DocumentoParticipante(bool empresa, const QString& cnpj, const QString& cpf);

}  // namespace kv::fiscal
