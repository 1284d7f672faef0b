#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace kv::dataexchange {

// A line of the invoice import file that cannot be read; the message names
// the line, the record type, the position and the field.
class ErroImportacaoNF : public std::runtime_error {
public:
    explicit ErroImportacaoNF(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem)
    {
    }
    const QString& mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};

// One line of the file split into its fields (field 0 the record type).
struct LinhaImportacaoNF {
    int numero = 0;  // the line's number in the file, from 1
    QStringList campos;
    // Field 0 read as a whole number; -1 when it is none ("3E").
    int tipo() const
    {
        bool ok = false;
        const int t = campos.value(0).toInt(&ok);
        return ok ? t : -1;
    }
};

// Splits a line of "|"-separated fields: a blank stands between two adjacent
// separators (so "||" is a field of one blank and later fields keep their
// numbers); from a quote (" or ') to the next equal one separators do not
// split, the quotes staying in the field; a separator after the last field
// adds none. Each field comes trimmed.
QStringList DividirLinhaImportacao(const QString& linha);

// The file's lines, Windows-1252, ended by CR LF (the last one read too,
// with or without its line end). Empty lines at the end are ignored; one
// between records is refused naming it. Throws std::runtime_error when the
// file cannot be read.
QList<LinhaImportacaoNF> LerArquivoImportacaoNF(const QString& caminho);

// Where a value sits, for the messages.
struct PosicaoCampoNF {
    int linha = 0;
    int tipo = 0;
    int posicao = 0;
    QString campo;
};
QString DescreverPosicaoNF(const PosicaoCampoNF& p);

// The notations of the file's fields. Each throws ErroImportacaoNF naming the
// position when the text is not of its notation.
// int: decimal digits (a sign allowed).
int LerInteiroNF(const QString& texto, const PosicaoCampoNF& onde);
// dec n: digits only, the last n the decimals; blank gives 0; the digits
// must fit a signed 32-bit integer before the decimals are placed.
Decimal LerDecimalImplicitoNF(const QString& texto, int casas, const PosicaoCampoNF& onde);
// num: a decimal number with a comma as its decimal separator ("12,5",
// "-3"), whatever the workstation's locale; blank gives 0.
Decimal LerNumeroNF(const QString& texto, const PosicaoCampoNF& onde);
// date: ddmmyyyy; blank gives no date.
QDate LerDataNF(const QString& texto, const PosicaoCampoNF& onde);

}  // namespace kv::dataexchange
