#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace kv::dataexchange {

enum class TipoDadosExportacao { Pagar, Receber };
enum class DataConsiderada { Emissao, Vencimento, Pagamento };

struct PedidoExportacaoTitulos {
    QDate inicio;
    QDate fim;
    DataConsiderada data = DataConsiderada::Emissao;
    TipoDadosExportacao tipo = TipoDadosExportacao::Pagar;
    // One company (four digits, the user's right already checked), or every
    // company the user may use when empty.
    QString empresa;
    QStringList empresasDoUsuario;  // when empresa is empty; an empty list with todas: every one
    bool todasAsEmpresas = false;
    QString conta;  // a bank account's code, or empty for every one
    QString arquivo;
};

// The columns of the export in their order, by kind.
QStringList ColunasExportacaoTitulos(TipoDadosExportacao tipo);

// Writes the period's title items (one row each, its title, party, cost
// centre, type and bank account beside it) into the workbook "Dados KvGate"
// at arquivo (".xls" written as ".xlsx"). CPF and CNPJ are punctuated, the
// revenue or expense code as "003.012", dates as the spreadsheet's dates (no
// date, an empty cell), amounts as numbers. Every value bound. Returns the
// rows written; with none, no file is written. Throws std::runtime_error.
int ExportarTitulos(const PedidoExportacaoTitulos& pedido);

}  // namespace kv::dataexchange
