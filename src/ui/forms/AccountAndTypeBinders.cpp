/*
 * Looks up a bank account or a title type from a typed code and shows what was found. Each
 * function passes the configuration gate, picks a query, fills a TMostraCaption and returns the
 * result of Mostrar(), after reading the register out of ValoresExtras. The type's label is handed
 * to the binder, while the account's label is composed here from several extra fields.
 */
#include "ui/forms/AccountAndTypeBinders.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/FirstValue.h"
#include "common/Formatting.h"
#include "db/DataSet.h"
#include "ui/TDaMoSig.h"
#include "ui/forms/TMostraCaption.h"

#include <QLabel>
#include <QLineEdit>

namespace kv::ui {

namespace {

// The configuration gate of both binders: nothing to look up before the
// company is loaded.
bool configuracaoCarregada(QLabel* rotulo)
{
    if (configuracaoEmpresa().carregado == 1)
        return true;
    if (rotulo)
        rotulo->clear();
    return false;
}

}  // namespace

bool MostrarContaCorrente(QLineEdit* codigo, QLabel* rotulo, db::DataSet* dataSet, bool semBuscaReversa,
                          int& registro, db::DataSet* query)
{
    if (!configuracaoCarregada(rotulo))
        return true;
    db::DataSet own(QStringLiteral("select * from CONTAS"));
    // The query passed in wins, then the lookup module's shared one, then `own`, which is declared
    // before the binder so that it outlives it.
    if (!query)
        query = daMoSig() && daMoSig()->QuContasPesq ? daMoSig()->QuContasPesq : &own;

    TMostraCaption binder;
    binder.Query = query;
    binder.EditCodigo = codigo;
    binder.CampoChave = QStringLiteral("Ct_Registro");
    binder.CampoCodigo = QStringLiteral("Ct_Codigo");
    binder.CampoDescricao = QStringLiteral("Ct_Conta");
    binder.DataSet = dataSet;
    binder.SemBuscaReversa = semBuscaReversa;
    // Positions matter: ValoresExtras is read back below by the same index, from 0 for the bank to
    // 6 for the register, so a reordered list would mix up the label.
    const char* extras[] = {"BC_Codigo", "Ct_Agencia",         "Ct_AgenciaDig", "Ct_Conta",
                            "Ct_Dig",    "Ct_Apelido_Agencia", "CT_REGISTRO"};
    for (int i = 0; i < 7; ++i)
        binder.CamposExtras[i] = QLatin1String(extras[i]);
    const bool result = binder.Mostrar();

    // The register is read only inside this block: registro keeps the caller's value when there is
    // no label or the lookup gave no register.
    if (rotulo) {
        const auto extra = [&](int i) { return binder.ValoresExtras[i].trimmed(); };
        const QString banco = extra(0).isEmpty() ? QStringLiteral("0") : extra(0);
        const QString nomeBanco =
            firstValue(QStringLiteral("select BC_DESCRICAO from BANCOS where BC_CODIGO = :Banco"),
                       {{QStringLiteral("Banco"), banco}})
                .toString()
                .trimmed();
        rotulo->setText(banco + QStringLiteral(" - ") + nomeBanco + QStringLiteral(" Agencia: ") + extra(1) +
                        QLatin1Char('-') + extra(2) + QStringLiteral("    \nConta: ") + extra(3) +
                        QLatin1Char('-') + extra(4) + QLatin1Char('\n') + extra(5));
        if (!extra(6).isEmpty())
            registro = extra(6).toInt();
    }
    return result;
}

bool MostrarTipo(QLineEdit* codigo, QLabel* rotulo, db::DataSet* dataSet, bool semBuscaReversa, int& registro,
                 const QString& empresa, bool comRegistro, db::DataSet* query)
{
    if (!configuracaoCarregada(rotulo))
        return true;
    // Pads the edit before the binder runs, so that it already holds 0007 rather than 7. Empty or
    // non-numeric text fails the conversion and stays as typed.
    if (codigo) {
        bool ok = false;
        const qint64 numero = codigo->text().trimmed().toLongLong(&ok);
        if (ok)
            codigo->setText(StrZero(numero, 4));
    }
    db::DataSet own(QStringLiteral("select * from TIPOS"));
    if (!query)
        query = daMoSig() && daMoSig()->QuTiposPesq ? daMoSig()->QuTiposPesq : &own;

    TMostraCaption binder;
    binder.Query = query;
    binder.EditCodigo = codigo;
    binder.Empresa = empresa;
    binder.CampoChave = QStringLiteral("Tp_Registro");
    binder.CampoCodigo = QStringLiteral("Tp_Codigo");
    binder.CampoDescricao = QStringLiteral("Tp_Descricao");
    binder.Rotulo = rotulo;
    binder.DataSet = dataSet;
    binder.SemBuscaReversa = semBuscaReversa;
    if (comRegistro)
        binder.CamposExtras[0] = QStringLiteral("TP_REGISTRO");
    const bool result = binder.Mostrar();
    if (comRegistro && !binder.ValoresExtras[0].trimmed().isEmpty())
        registro = binder.ValoresExtras[0].trimmed().toInt();
    return result;
}

}  // namespace kv::ui
