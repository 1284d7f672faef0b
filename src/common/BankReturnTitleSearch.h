#pragma once

#include <QString>

namespace kv {

namespace db {
class DataSet;
}

// What a bank return line says of a paid boleto. Dates are texts as the
// settlement passes them (day.month.year); blank, empty or 0 for none.
struct RetornoTitulo {
    QString vencimento;
    QString emissao;
    QString sacado;     // not used by the search
    QString cnpjCpf;    // 14 characters a CNPJ, 11 a CPF, anything else ignored
    QString aviso;      // the bank's own number of the title
    QString documento;  // the document number given to the bank: an integer text
    double valor = 0;
};

// Fills consulta with the company's receivable titles the return line points
// to: first by its notice number, then by its document number, each with the
// line's payer document, dates and amount. A pass that has no criterion at
// all selects every title of the company. Returns true when consulta holds at least one title,
// and resumo the readable summary of the criteria. A documento that is not an
// integer throws ConversionError before any search, as does an unreadable
// date; database errors reach the caller. `colunas` are the title columns
// consulta gets ("tit.*": every one), so a run that reads a few of them over
// thousands of lines does not fetch the rest.
bool PesquisarTitulosReceber(const QString& empresa, const RetornoTitulo& retorno, db::DataSet& consulta,
                             QString& resumo, const QString& colunas = QStringLiteral("tit.*"));

}  // namespace kv
