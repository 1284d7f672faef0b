#pragma once

#include "finance/bank/MovementStatement.h"

namespace kv::db {
class DataSet;
}

namespace kv::finance::bank {

// The statement's lines, the titles behind a line and a title's items as
// data sets held in memory, so that their grids keep each user's column
// layout and export what they show like every other grid. A data set opens
// once on the columns of its grid (no row comes from the database; the
// statement computes them) and is refilled from the rows the statement
// gives, in their order; the current record is then the first row.
//
// Lines: MB_DOCUMENTO, MB_DATALACTO, MB_DATAEFETIVA, MB_HISTORICO, MB_VALOR,
// CREDITO, DEBITO, REGISTROS, MB_REGISTRO. Titles: TI_DUPLICATA,
// TI_DTAEMISSAO, TI_DTAVENCIMENTO, TI_DTABAIXA, TP_CODIGO, TI_VLRTITULO,
// CECODEMP, FANTASIA, TI_REGISTRO. Items: IT_RECEITA (as "999.999"),
// IT_DESCRICAO, IT_VLRTOTAL. Amounts are exact NUMERIC values.
class StatementGridRows {
public:
    static void preencherLinhas(db::DataSet& dataSet, const QList<MovementStatement::Linha>& linhas);
    static void preencherTitulos(db::DataSet& dataSet, const QList<MovementStatement::Titulo>& titulos);
    static void preencherItens(db::DataSet& dataSet, const QList<MovementStatement::Item>& itens);
    // The revenue or expense code as the items grid shows it ("123456" -> "123.456").
    static QString codigoItem(const QString& codigo);
};

}  // namespace kv::finance::bank
