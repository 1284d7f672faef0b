#pragma once

#include "ui/forms/PesquisaArquivoContabil.h"

#include <QString>

namespace kv::ui {

// The columns and captions of the three searches; "Analítica" (group and
// sub-group) and "Custo" (the group as 999.999.999) are computed.
QList<ColunaPesquisaContabil> ColunasPesquisaPlanoContas();
QList<ColunaPesquisaContabil> ColunasPesquisaCentroCusto();
QList<ColunaPesquisaContabil> ColunasPesquisaEmpresa();

// The searches of the accounting module's local files: each returns the chosen row's `campo` as text, or empty
// when nothing was chosen or the table could not be opened (said in a box).

// The companies of the local company table EMPRESA of the data folder
// (title "Empresas"); the company picker asks for `CEcodemp`.
QString PesquisarEmpresaContabil(const QString& campo = QStringLiteral("CEcodemp"));

// The accounts of the chart (title "Plano de Contas"; the year's chart when
// each year has its own), by reduced account `Pl_Cta` unless told otherwise.
QString PesquisarPlanoContas(const QString& campo = QStringLiteral("Pl_Cta"));
// The accounting cost centres (title "Centro de Custo"), by `Cc_Cus` unless told otherwise.
QString PesquisarCentroCustoContabil(const QString& campo = QStringLiteral("Cc_Cus"));

}  // namespace kv::ui
