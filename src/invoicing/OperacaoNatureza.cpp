/*
 * Loads the operation and the fiscal nature whose codes were typed, and spreads their settings
 * over the screen state, the form state and the invoice header. SairOperacao picks the outgoing or
 * incoming loader by party kind; on a new invoice the loader also proposes a nature, which
 * ValidarNatureza later checks against the party's kind and state. Header fields are written only
 * in edit or insert state, and proposals are made only on insert, so opening a stored invoice does
 * not replace its choices. The party's kind and state must be in place before an operation is
 * loaded.
 */
#include "invoicing/OperacaoNatureza.h"

#include "common/BusinessLookups.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/TdmNotaSaida.h"
#include "platform/MessageService.h"

namespace kv::invoicing {

namespace {

QString estadoEmpresa()
{
    // Trimmed because it is compared with the party's state, which is trimmed too; padding would
    // make equal states look different.
    return configuracaoEmpresa().EM_ESTADO.trimmed();
}

// Both loaders call this before their lookup, so a code that is not found cannot leave the
// previous operation's tax situations behind.
void limparSituacoesOperacao(NotaSaidaFormState& f)
{
    f.CstIcmsOperacao.clear();
    f.CstIpiOperacao.clear();
    f.TipoCstOperacao.clear();
}

// The division of an operation, or the program's when it has none.
void gravarDivisao(db::DataSet& h, int divisaoOperacao)
{
    // The loaders also run for an invoice that is only being viewed, whose division must stay as
    // it is.
    if (!h.isEditing())
        return;
    if (divisaoOperacao > 0)
        h.setValue(QStringLiteral("DV_REGISTRO"), divisaoOperacao);
    else
        h.setValue(QStringLiteral("DV_REGISTRO"), codigoDigitado(configuracaoGlobal().divisao));
}

QVariantMap natureza(int registro)
{
    return primeiraLinha(QStringLiteral("Select * from NATUREZAOPE Where NO_REGISTRO = :registro"),
                         {{QStringLiteral("registro"), registro}});
}

// On a new invoice the operation's nature goes into the nature edit, and a
// nature with a stock movement type gives it.
void proporNatureza(TdmNotaSaida& dm, int registro)
{
    // Written even when the number is 0 or names no nature, so the header does not keep the nature
    // of an earlier operation. Callers make sure the header is in insert state.
    dm.QuNfSaida.setValue(QStringLiteral("NO_REGISTRO"), registro);
    if (registro <= 0)
        return;
    const QVariantMap n = natureza(registro);
    if (n.isEmpty())
        return;
    dm.formulario.tela.codigoNatureza = textoDe(n, "NO_CODIGO");
    // Overrides the movement type taken from the operation, so the loaders must set theirs before
    // calling here. A nature without one leaves the operation's in force.
    if (inteiroDe(n, "EMT_REGISTRO") > 0)
        dm.formulario.TipoMovimentoEstoque = inteiroDe(n, "EMT_REGISTRO");
}

// Every goods item takes the invoice's division; the summary is left alone,
// since the operation changed.
void divisaoNosItens(TdmNotaSaida& dm)
{
    db::DataSet& itens = dm.cdsNfItens;
    // Taken from the header, so gravarDivisao must already have stored the new operation's
    // division.
    const QVariant divisao = dm.QuNfSaida.value(QStringLiteral("DV_REGISTRO"));
    const int atual = itens.recNo();
    dm.formulario.operacaoAlterada = true;
    for (itens.first(); !itens.eof(); itens.next()) {
        // The snapshot has to precede the edit, while the row still holds its old values; it is
        // taken again for each row because the invoice keeps a single one.
        dm.valoresAnteriores = ValoresAnterioresItem::doItem(itens);
        itens.edit();
        itens.setValue(QStringLiteral("DV_REGISTRO"), divisao);
        itens.post();
    }
    // The loop ends past the last row, so the user's row is restored by number.
    itens.setRecNo(atual);
}

}  // namespace

bool CarregarOperacaoSaida(TdmNotaSaida& dm)
{
    NotaSaidaFormState& f = dm.formulario;
    CabecalhoTela& tela = f.tela;
    db::DataSet& h = dm.QuNfSaida;
    limparSituacoesOperacao(f);
    const QString codigo = tela.codigoOperacao.trimmed();
    const QVariantMap op = primeiraLinha(
        QStringLiteral("Select * From OpSaida where OD_CODIGO = :codigo and CECODEMP = :empresa"),
        {{QStringLiteral("codigo"), codigo}, {QStringLiteral("empresa"), empresaAtual()}});
    // A miss changes nothing but the three situation fields cleared above; SairOperacao reports it
    // to the user.
    if (op.isEmpty())
        return false;

    f.RegistroNaturezaOperacao = inteiroDe(op, "NO_REGISTRO");
    f.CodigoNaturezaOperacao = CodigoNaturezaOperacaoSaida(PegarEmpresaDepartamentos(empresaAtual()), codigo);
    f.OperacaoIntegra = textoDe(op, "OD_INTEGRA") == QLatin1String("S");
    tela.descricaoOperacao = textoDe(op, "OD_DESCRICAO");
    f.NaturezasOperacao = {textoDe(op, "NO_REGISTRO"), textoDe(op, "NO_REGISTRO1"), textoDe(op, "NO_REGISTRO2"),
                           textoDe(op, "NO_REGISTRO3")};
    // Provisional on a new invoice: proporNatureza below may replace it with the nature's own
    // movement type.
    f.TipoMovimentoEstoque = inteiroDe(op, "EMT_REGISTRO");
    gravarDivisao(h, inteiroDe(op, "DV_REGISTRO"));
    f.usoConsumo = textoDe(op, "OD_USO_CONSUMO") == QLatin1String("S");

    f.TipoTituloOperacao = textoDe(
        primeiraLinha(QStringLiteral("select TP_CODIGO from Tipos where cecodemp = :empresa and TP_REGISTRO = :tipo"),
                      {{QStringLiteral("empresa"), empresaAtual()},
                       {QStringLiteral("tipo"), inteiroDe(op, "TP_REGISTRO")}}),
        "TP_CODIGO");
    f.ContaOperacao =
        textoDe(primeiraLinha(QStringLiteral("select CT_CODIGO from Contas where Ct_Registro = :conta"),
                              {{QStringLiteral("conta"), inteiroDe(op, "CT_REGISTRO")}}),
                "CT_CODIGO");

    // Stays false without a stock operation or when its row is missing. Only codes from 100 to 199
    // move stock: 150 does, 200 does not.
    f.MovimentaEstoque = false;
    if (!textoDe(op, "OS_REGISTRO").isEmpty()) {
        const QVariantMap estoque =
            primeiraLinha(QStringLiteral("select OS_CODIGO from opestoque where os_registro = :registro"),
                          {{QStringLiteral("registro"), inteiroDe(op, "OS_REGISTRO")}});
        if (!estoque.isEmpty()) {
            const int codigoEstoque = inteiroDe(estoque, "OS_CODIGO");
            f.MovimentaEstoque = codigoEstoque >= 100 && codigoEstoque < 200;
        }
    }

    f.CstIcmsOperacao = textoDe(op, "RTC_CODIGO");
    f.CstIpiOperacao = textoDe(op, "RTI_CODIGO");
    // Kept as text because the payment functions compare it with "S" to decide whether the
    // condition is a due date. Loading a payment form later turns it to "N".
    f.IntegraFinanceiro = textoDe(op, "OD_INTEGRA");
    f.IntegraFinanceiroTitulos = f.IntegraFinanceiro;
    // Looked up by the ICMS situation just assigned, so it has to come after that assignment.
    f.TipoCstOperacao =
        textoDe(primeiraLinha(QStringLiteral("select RTC_TIPO from ICMSTRIB where RTC_CODIGO = :codigo"),
                              {{QStringLiteral("codigo"), f.CstIcmsOperacao}}),
                "RTC_TIPO");

    if (h.isEditing()) {
        // Once goods items exist the header keeps its mark, although f.usoConsumo above follows
        // the new operation regardless.
        if (dm.cdsNfItens.isEmpty())
            h.setValue(QStringLiteral("NF_USO_CONSUMO"), textoDe(op, "OD_USO_CONSUMO"));
        h.setValue(QStringLiteral("OD_REGISTRO"), inteiroDe(op, "OD_REGISTRO"));
        if (h.state() == db::DataSet::State::Insert) {
            // A party in the company's state gets the operation's first nature, any other the
            // second. For a company in SP, a client in SP takes NO_REGISTRO and one in RJ takes
            // NO_REGISTRO1.
            const bool mesmoEstado = f.ufParceiro.trimmed() == estadoEmpresa();
            proporNatureza(dm, inteiroDe(op, mesmoEstado ? "NO_REGISTRO" : "NO_REGISTRO1"));
        }
    }
    // Restricted to insert so that reloading the operation of a stored invoice proposes nothing
    // over what it already carries.
    if (h.state() == db::DataSet::State::Insert) {
        proporCarimbo(dm, inteiroDe(op, "CR_REGISTRO"), inteiroDe(op, "OD_SEQCARIMBO1"));
        proporCarimbo(dm, inteiroDe(op, "CR_REGISTRO_2"), inteiroDe(op, "OD_SEQCARIMBO2"));
    }
    return true;
}

bool CarregarOperacaoEntrada(TdmNotaSaida& dm)
{
    NotaSaidaFormState& f = dm.formulario;
    CabecalhoTela& tela = f.tela;
    db::DataSet& h = dm.QuNfSaida;
    // Nothing below fills these again: an incoming operation brings no ICMS or IPI situation of
    // its own.
    limparSituacoesOperacao(f);
    const QVariantMap op = primeiraLinha(
        QStringLiteral("Select * From OpEntrada where CeCodEmp = :empresa and oe_codigo = :codigo"),
        {{QStringLiteral("empresa"), empresaAtual()}, {QStringLiteral("codigo"), tela.codigoOperacao.trimmed()}});
    if (op.isEmpty()) {
        // A miss wipes the description, sets the header's operation to 0 and returns the division
        // to the program's, so no trace of the former operation remains there.
        tela.descricaoOperacao.clear();
        if (h.isEditing())
            h.setValue(QStringLiteral("OD_REGISTRO"), 0);
        gravarDivisao(h, 0);
        return false;
    }
    f.OperacaoIntegra = textoDe(op, "OE_INTEGRA") == QLatin1String("S");
    tela.codigoOperacao = textoDe(op, "OE_CODIGO");
    tela.descricaoOperacao = textoDe(op, "OE_DESCRICAO");
    // The incoming operation's number shares the column with outgoing ones, so OD_REGISTRO can
    // only be read together with the party kind.
    if (h.isEditing())
        h.setValue(QStringLiteral("OD_REGISTRO"), inteiroDe(op, "OE_REGISTRO"));
    gravarDivisao(h, inteiroDe(op, "DV_REGISTRO"));
    f.TipoMovimentoEstoque = inteiroDe(op, "EMT_REGISTRO");
    // There is a single nature to propose here; the party's state plays no part, unlike in the
    // outgoing case. It runs after the movement type is set because the nature may override it.
    if (h.state() == db::DataSet::State::Insert)
        proporNatureza(dm, inteiroDe(op, "NO_REGISTRO"));
    return true;
}

SaidaOperacao SairOperacao(TdmNotaSaida& dm)
{
    SaidaOperacao saida;
    CabecalhoTela& tela = dm.formulario.tela;
    db::DataSet& h = dm.QuNfSaida;
    if (tela.codigoOperacao.trimmed().isEmpty())
        return saida;
    // Padding comes before the lookup and the export test: "12" is searched as "0012", and "71"
    // becomes "0071", which no longer begins with 7.
    tela.codigoOperacao = StrZero(codigoDigitado(tela.codigoOperacao), 4);
    const bool fornecedor = tela.tipoParceiro == 1;
    saida.carregada = fornecedor ? CarregarOperacaoEntrada(dm) : CarregarOperacaoSaida(dm);
    if (!saida.carregada) {
        MessageService::error(QStringLiteral("Atenção"), QStringLiteral("Operação não cadastrada !"));
        saida.foco = QStringLiteral("MaOd_Registro");
        return saida;
    }
    const bool exportacao = tela.codigoOperacao.startsWith(QLatin1Char('7'));
    // For a supplier the field's visibility is left as it was, not switched off.
    if (!fornecedor)
        tela.mostrarLocalEmbarque = exportacao;
    // Runs after the loader, which has just stored the division that the items copy.
    if (h.state() == db::DataSet::State::Insert && !dm.cdsNfItens.isEmpty())
        divisaoNosItens(dm);
    if (exportacao) {
        // For clients this branch is the one taken, since the flag was just set. The complementary
        // and import cases are reached only with a supplier and the field hidden.
        if (tela.mostrarLocalEmbarque)
            saida.foco = QStringLiteral("dbeLocEmbarque");
        else if (h.field(QStringLiteral("NF_COMPLEMENTAR")).asString().trimmed() == QLatin1String("S"))
            saida.foco = QStringLiteral("DBE_SERIE_REFERENCIA");
        else if (h.field(QStringLiteral("NF_TIPO")).asString().trimmed() == QLatin1String("I"))
            saida.foco = tela.mostrarComprador ? QStringLiteral("EdComprador") : QStringLiteral("edtSufixo");
    }
    return saida;
}

bool ValidarNatureza(TdmNotaSaida& dm)
{
    NotaSaidaFormState& f = dm.formulario;
    CabecalhoTela& tela = f.tela;
    db::DataSet& h = dm.QuNfSaida;
    // Cleared before the lookup so that an unknown nature leaves no tax situations from the
    // previous one.
    f.CstIcmsNaturezaNota.clear();
    f.CstIpiNaturezaNota.clear();
    const QString codigo = tela.codigoNatureza.trimmed();
    const QVariantMap n = primeiraLinha(
        QStringLiteral("Select NO_REGISTRO, NO_DESCRICAO, RTC_CODIGO, RTI_CODIGO, NO_FLG_DEVOLUCAO, EMT_REGISTRO "
                       "from NaturezaOpe where No_Codigo = :codigo"),
        {{QStringLiteral("codigo"), codigo}});
    bool aceita = !n.isEmpty();
    tela.descricaoNatureza = textoDe(n, "NO_DESCRICAO");
    // An unknown code stores null. A nature that exists is stored even if the checks below then
    // refuse it.
    if (h.isEditing())
        h.setValue(QStringLiteral("NO_REGISTRO"), aceita ? QVariant(inteiroDe(n, "NO_REGISTRO")) : QVariant());
    if (aceita) {
        f.CstIcmsNaturezaNota = textoDe(n, "RTC_CODIGO");
        f.CstIpiNaturezaNota = textoDe(n, "RTI_CODIGO");
        if (!textoDe(n, "EMT_REGISTRO").isEmpty())
            f.TipoMovimentoEstoque = inteiroDe(n, "EMT_REGISTRO");
        const QChar primeiro = codigo.isEmpty() ? QChar() : codigo.at(0);
        // A code that does not begin with a digit counts as 0, which lies outside both refused
        // ranges.
        const int d = primeiro.isDigit() ? primeiro.digitValue() : 0;
        const bool mesmoEstado = f.ufParceiro.trimmed() == estadoEmpresa();
        // A client (or walk-in consumer) takes exits: 5 within the state, 6
        // and 7 outside; a supplier entries: 1 within, 2 and 3 outside.
        const bool fornecedor = tela.tipoParceiro == 1;
        // With a client, 1102 is refused outright. Within the state, 6102 is doubtful because 6 is
        // not 5, and the user decides; from another state, 6102 passes and 5102 is the one asked
        // about.
        const bool recusada = fornecedor ? (d >= 4 && d <= 6) : (d >= 1 && d <= 3);
        const int digitoInterno = fornecedor ? 1 : 5;
        if (recusada) {
            MessageService::information(legendaModulo(), QStringLiteral("CFOP inválido para essa operação."));
            aceita = false;
        } else if ((mesmoEstado && d != digitoInterno) || (!mesmoEstado && d == digitoInterno)) {
            aceita = MessageService::question(legendaModulo(),
                                              QStringLiteral("CFOP inválido para essa operação. Deseja continuar?")) ==
                     MessageButton::Yes;
        }
    }
    // Tests the second and third characters, so 5221 shows the field and 5102 hides it. This and
    // the label below are updated even when the nature was refused.
    tela.mostrarEmpresaDestino = tela.codigoNatureza.mid(1, 2) == QLatin1String("22");
    tela.rotuloOutrasDespesas = textoDe(n, "NO_FLG_DEVOLUCAO") == QLatin1String("S")
                                    ? QStringLiteral("Valor do IPI")
                                    : QStringLiteral("Outras Despesas");
    return aceita;
}

bool SairNatureza(TdmNotaSaida& dm, bool ignorarValidacao)
{
    if (dm.formulario.tela.codigoNatureza.trimmed().isEmpty() || ignorarValidacao)
        return true;
    if (ValidarNatureza(dm))
        return true;
    // Also reached when the user answers anything but Yes to the doubtful CFOP question, since
    // ValidarNatureza then returns false.
    MessageService::error(legendaModulo(), QStringLiteral("CFOP Inválido!!!"));
    return false;
}

bool MostrarEmpresaDestino(TdmNotaSaida& dm)
{
    CabecalhoTela& tela = dm.formulario.tela;
    // Companies are looked up by a four-digit code, so a typed 3 is searched as "0003".
    const QString codigo =
        StrZero(codigoDigitado(dm.QuNfSaida.field(QStringLiteral("NF_EMPRESADES")).asString()), 4);
    const QVariantMap e = primeiraLinha(QStringLiteral("select EM_RAZAO from Empresas where CeCodEmp = :empresa"),
                                        {{QStringLiteral("empresa"), codigo}});
    tela.descricaoEmpresaDestino = textoDe(e, "EM_RAZAO");
    return !e.isEmpty();
}

bool NaturezaImportacao(TdmNotaSaida& dm)
{
    CabecalhoTela& tela = dm.formulario.tela;
    // Only the first digit counts; neither the party kind nor the existence of the nature is
    // checked.
    tela.freteOutrasSomenteLeitura = tela.codigoNatureza.trimmed().startsWith(QLatin1Char('3'));
    return tela.freteOutrasSomenteLeitura;
}

}  // namespace kv::invoicing
