#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QString>

// What the recurring revenues and expenses offer other subsystems: the
// requests their windows take when another subsystem opens them by class
// name, and what those windows give back when they close.
namespace kv::finance::recurring {

// TFrmFixosReceitas: the fixed revenues of one client, opened from the
// client registry.
struct FixedRevenuesRequest {
    int cliente = 0;        // the client's key in hand
    QString codigoCliente;  // the CFCODIGO shown, empty when none
    QString escopo;         // "CLIENTE"
    bool doCadastroCliente = false;
};
struct FixedRevenuesResult {};

// TFrmIndicesEconomicos: the economic indices, shown on one when given.
struct EconomicIndicesRequest {
    int indiceRegistro = 0;  // IE_REGISTRO to show, 0 for none
};
// The index shown when the window closed (0 when none).
struct EconomicIndicesResult {
    int indiceRegistro = 0;
    int codigo = 0;
};

// TFrmIndicesEconomicosItens: the dated values of one index, positioned on
// a day.
struct EconomicIndexValuesRequest {
    int IndiceRegistro = 0;  // IE_REGISTRO
    int IndiceTipo = 1;      // 1 currency, 2 factor
    QDate DataPosicao;       // the value shown first, when the index has it
    QString descricao;       // the index's description, for the caption
};
// The value shown when the window closed (no date when none).
struct EconomicIndexValuesResult {
    QDate data;
    Decimal valor;
};

}  // namespace kv::finance::recurring
