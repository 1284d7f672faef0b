#pragma once

#include "db/DataSet.h"
#include "invoicing/PedidoFaturamentoImportacao.h"
#include "ui/TKvQuery.h"

#include <QObject>

namespace kv::invoicing {

// The import-process data sets the invoice data module holds for the
// process forms, their portfolio and the import invoice: one process, its
// additions and one addition's items (audited, cached), and the portfolio's
// lists on the second connection. New rows take their keys from the
// generator procedures and their numbers from the rows already listed.
class DadosImportacao : public QObject {
    Q_OBJECT
public:
    explicit DadosImportacao(QObject* parent = nullptr);

    // Process :data1 (company), :data2 (IP_REGISTRO).
    ui::TKvQuery quImportacao;
    // The additions of process :data1.
    ui::TKvQuery quAdicao;
    // The items of process :data1 and addition :data2.
    ui::TKvQuery quAdicaoItens;

    // The portfolio: processes (the caller appends its conditions after the
    // neutral one), the additions of process :data1 and the items of
    // addition :data2 of process :data1, each with a blank mark column X.
    db::DataSet cdsConsultaImportacao;
    db::DataSet cdsConsultaImportacao_Ad;
    db::DataSet cdsConsultaImportacao_Ad_It;

    // The portfolio's request to the invoice form.
    PedidoFaturamentoImportacao pedido;
};

}  // namespace kv::invoicing
