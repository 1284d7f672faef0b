#pragma once

#include <QString>

namespace kv::ui {

// The searches of the accounting module's local tables, over the
// local-table search: each returns the chosen row's `campo` as text, or empty
// when nothing was chosen or the table could not be opened (said in a box).

// The companies of the local company table EMPRESA of the data folder
// (title "Empresas"); the company picker asks for `CEcodemp`.
QString PesquisarEmpresaContabil(const QString& campo = QStringLiteral("CEcodemp"));

// The accounts of the chart `PCa` of the accounting folder (title "Plano de
// Contas"), by reduced account `Pl_Cta` unless told otherwise.
QString PesquisarPlanoContas(const QString& campo = QStringLiteral("Pl_Cta"));
// The accounting cost centres (title "Centro de Custo"), by `Cc_Cus` unless told otherwise.
QString PesquisarCentroCustoContabil(const QString& campo = QStringLiteral("Cc_Cus"));

}  // namespace kv::ui
