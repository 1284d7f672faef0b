#include "finance/payables/PayablesRegistrations.h"

#include "db/DataSet.h"
#include "finance/bankfiles/BankfilesServices.h"
#include "finance/payables/PayableSettlement.h"
#include "finance/payables/PayablesFormCalls.h"
#include "finance/payables/PayablesGrids.h"
#include "ui/GridNumbers.h"
#include "ui/LookupKinds.h"

namespace kv::finance::payables {

using namespace kv::ui;

namespace {

bool isInteger(const QString& text)
{
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

// An expense is typed as "group.item": the company's one expense with them is
// looked up, several are chosen among.
TypedCode expenseByGroupAndItem(const QString& text, const LookupContext& context)
{
    TypedCode result;
    const int dot = text.indexOf(QLatin1Char('.'));
    const QString grupo = dot < 0 ? text : text.left(dot).trimmed();
    const QString subItem = dot < 0 ? QString() : text.mid(dot + 1).trimmed();
    if (grupo.isEmpty() || subItem.isEmpty())
        return result;
    if (!isInteger(grupo) || !isInteger(subItem)) {
        result.outcome = TypedCode::Outcome::NotFound;
        result.message = QStringLiteral("Código de despesa inválido !");
        return result;
    }
    kv::db::DataSet query(
        QStringLiteral("select ds_registro from despesas"
                       " where ds_cod1 = :grupo and ds_cod2 = :item and CECODEMP = :empresa"));
    query.setParam(QStringLiteral("grupo"), grupo.toInt());
    query.setParam(QStringLiteral("item"), subItem.toInt());
    query.setParam(QStringLiteral("empresa"), context.empresa);
    query.open();
    if (query.isEmpty()) {
        result.outcome = TypedCode::Outcome::NotFound;
        return result;
    }
    result.code = query.field(0).asString();
    result.outcome = TypedCode::Outcome::Code;
    if (query.recordCount() > 1) {
        result.outcome = TypedCode::Outcome::Choose;
        LookupSearchRequest& request = result.choose;
        request.Titulo = QStringLiteral("Código de Despesas");
        request.Tabela = QStringLiteral("Despesas");
        request.Empresa = context.empresa;
        request.CampoChave = request.CampoRegistro = QStringLiteral("ds_registro");
        request.CodGrid = grids::kDespesas.number;
        request.Query = context.tabPesq;
        request.CampoFiltro = QStringLiteral("ds_cod1");
        request.ValorFiltro = grupo;
        request.CampoFiltro2 = QStringLiteral("ds_cod2");
        request.ValorFiltro2 = subItem;
        request.MostrarTodos = true;
    }
    return result;
}

}  // namespace

void registerExtensions()
{
    registerGridNumbers("finance/payables", grids::kAll);
    // The payables return file settles a payment short of its title as the
    // settlement form does: the rest stays open.
    bankfiles::InstalarSaldoDoPagamento(&PayableSettlement::saldoDoPagamento);
    formcalls::declare();

    LookupKind despesas =
        makeLookupKind({tpDespesas, "", 0, "Sp_Vw_Despesas", "ds_registro", false, "ds_cod1||'.'||ds_cod2",
                        "Despesa não encontrada !", "Código de Despesas", "Sp_Vw_Despesas",
                        grids::kDespesas.number, "ds_registro", false});
    despesas.resolveTyped = expenseByGroupAndItem;
    registerLookupKind(despesas);

    LookupKind tipo =
        makeLookupKind({tpTipo, "Tipo inválido !", 4, "Tipos", "tp_codigo", true, "tp_descricao",
                        "Tipo não encontrado !", "Tipos", "Tipos", grids::kTipos.number, "TP_codigo", false});
    tipo.readsTpRegistro = true;
    registerLookupKind(tipo);
}

}  // namespace kv::finance::payables
