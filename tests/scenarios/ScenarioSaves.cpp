/*
 * Fills the invoice data modules field by field, runs their save routines and reduces the outcome
 * to a Salvo. Both saves date the invoice through agoraNoDia and answer the instalment request
 * through confirmadas, so that step waits for nobody. The incoming save works on the shared
 * TDmNotaEntrada instance, while the sales save builds a module of its own on each call. The keys
 * and codes typed here are literals that have to agree with the defaults in ScenarioCodes.
 */
#include "ScenarioSaves.h"

#include "db/DataSet.h"
#include "finance/receivables/ReceivablesServices.h"
#include "incoming/CabecalhoNotaEntrada.h"
#include "incoming/GravacaoNotaEntrada.h"
#include "incoming/TDmNotaEntrada.h"
#include "invoicing/GravacaoNota.h"
#include "invoicing/ItemTyping.h"
#include "invoicing/TdmNotaSaida.h"
#include "support/ScriptedAnswerer.h"

namespace kv::scenario {

namespace {

// Confirms the instalments as proposed: the request's plan goes back unchanged.
std::optional<finance::receivables::InstalmentDialogResult> confirmadas(
    const finance::receivables::InstalmentDialogRequest& p)
{
    finance::receivables::InstalmentDialogResult r;
    r.confirmado = true;
    r.plano = p.plano;
    return r;
}

// Line breaks become spaces because the station answers each request with one line on stdout; a
// break inside the text would read as a second answer.
QString textos(const kv::test::ScriptedAnswerer& caixas)
{
    QStringList t;
    for (const MessageRequest& m : caixas.shown())
        t << m.text;
    return t.join(QStringLiteral(" | ")).replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
}

}  // namespace

QDateTime agoraNoDia(const QDate& dia)
{
    const QTime agora = QTime::currentTime();
    // Seconds are dropped, so saves at 14:05:10 and 14:05:50 both carry 14:05.
    return QDateTime(dia, QTime(agora.hour(), agora.minute()));
}

Salvo salvarEntrada(int numero, const QString& fornecedor, int produto, const Decimal& qtde,
                    const Decimal& unitario, const QDate& data)
{
    Salvo s;
    incoming::TDmNotaEntrada& dm = incoming::TDmNotaEntrada::instancia();
    incoming::EstadoNotaEntrada estado;
    dm.Abrir(0);
    db::DataSet& n = dm.cdsNotaEntrada;
    n.setValue(QStringLiteral("NF_NUMERO"), numero);
    n.setValue(QStringLiteral("NF_DTAENTRADA"), agoraNoDia(data));
    n.setValue(QStringLiteral("NF_DTAEMISSAO"), QDateTime(data, QTime(0, 0)));
    estado.cabecalho.operacao = QStringLiteral("0010");
    estado.cabecalho.natureza = QStringLiteral("1102");
    estado.cabecalho.fornecedor = fornecedor;
    estado.cabecalho.formaPagto = QStringLiteral("00030");
    // Runs once the four header codes are in place; a refusal returns before an item is created,
    // and the prefix tells it from a failed save.
    if (const auto r = incoming::SairFornecedor(dm, estado.cabecalho); !r.ok()) {
        s.erro = QStringLiteral("fornecedor: ") + r.erro;
        return s;
    }
    dm.NovoItem();
    db::DataSet& it = dm.cdsItenNota;
    it.setValue(QStringLiteral("PR_REGISTRO"), produto);
    it.setValue(QStringLiteral("PR_TIPO"), QStringLiteral("P"));
    it.setValue(QStringLiteral("IT_ESTOQUE"), QStringLiteral("S"));
    it.setValue(QStringLiteral("IT_QUANTIDADE"), qtde);
    it.setValue(QStringLiteral("IT_VLRUNITARIO"), unitario);
    // Without taxes the three amounts are equal: 10 at 5.70 puts 57.00 in each.
    for (const char* c : {"IT_VLRSUBTOTAL", "IT_VLRTOTAL", "IT_VLRBASEICMS"})
        it.setValue(QLatin1String(c), qtde * unitario);
    it.post();
    incoming::InteracaoGravacaoEntrada interacao;
    interacao.solucionarInventario = [] { return false; };
    interacao.parcelas = confirmadas;
    const incoming::ResultadoGravacaoEntrada r = incoming::GravarNotaEntrada(dm, estado, interacao);
    dm.Fechar();
    // Only one of the two fields is set, since Salvo::ok() wants a positive key and an empty
    // error.
    if (!r.gravada)
        s.erro = r.erro;
    else
        s.registro = r.registro;
    return s;
}

Salvo salvarVenda(int numero, int cliente, const QString& produtoCodigo, double qtde, const QDate& data)
{
    Salvo s;
    kv::test::ScriptedAnswerer caixas;
    invoicing::TdmNotaSaida dm;
    dm.NovaNota();
    db::DataSet& h = dm.QuNfSaida;
    h.setValue(QStringLiteral("NF_TIPO"), QStringLiteral("M"));
    h.setValue(QStringLiteral("NF_STATUS"), QStringLiteral("1"));
    h.setValue(QStringLiteral("NF_SERIE"), QStringLiteral("1"));
    h.setValue(QStringLiteral("NF_NUMERO"), numero);
    h.setValue(QStringLiteral("NF_TIPO_CLI_FOR"), QStringLiteral("C"));
    h.setValue(QStringLiteral("CFCODIGO"), cliente);
    // Keys of the rows whose codes are 5102, 0020 and 00030; codigoNatureza below repeats this
    // nature by code, so the two change together.
    h.setValue(QStringLiteral("NO_REGISTRO"), 1);
    h.setValue(QStringLiteral("OD_REGISTRO"), 70);
    h.setValue(QStringLiteral("FO_REGISTRO"), 51);
    h.setValue(QStringLiteral("DV_REGISTRO"), 1);
    h.setValue(QStringLiteral("NF_DTAEMISSAO"), agoraNoDia(data));
    invoicing::NotaSaidaFormState& f = dm.formulario;
    f.tela.codigoNatureza = QStringLiteral("5102");
    f.NaturezasOperacao = {QStringLiteral("1"), QStringLiteral("2")};
    f.ufParceiro = QStringLiteral("SP");
    f.notaMercantil = true;
    f.LimitarLinhasCorpo = false;
    f.TotalLinhasCorpo = 20;
    // Named so that the pointer from constData() stays valid while the item is typed.
    const QByteArray codigo = produtoCodigo.toLatin1();
    const ::testing::AssertionResult item = kv::test::digitarItem(dm, {0, codigo.constData(), qtde}, data);
    if (!item) {
        s.erro = QString::fromStdString(item.message()) + QStringLiteral(" ") + textos(caixas);
        return s;
    }
    invoicing::InteracaoGravacao interacao;
    interacao.parcelas = confirmadas;
    // Printing and the NF-e get empty callbacks, so the save has nothing to run for either.
    interacao.imprimir = [] {};
    interacao.gerarNFe = [] {};
    const invoicing::ResultadoGravacao r = invoicing::GravarNotaSaida(dm, interacao);
    if (!r.gravada)
        s.erro = textos(caixas);
    else
        s.registro = r.registro;
    return s;
}

}  // namespace kv::scenario
