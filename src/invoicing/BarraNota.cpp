#include "invoicing/BarraNota.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/StockMovement.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "db/UnitOfWork.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CamposNota.h"
#include "invoicing/ParceiroNota.h"
#include "invoicing/SerieNumeracao.h"
#include "invoicing/TdmNotaSaida.h"
#include "invoicing/TitulosNotaSaida.h"
#include "platform/MessageService.h"
#include "tax/SimplesIcmsRate.h"

#include <QDateTime>

namespace kv::invoicing {

namespace {

const QString kErroExcluir = QStringLiteral("Não foi possível Excluir este registro no momento.");

bool notaFornecedor(const db::DataSet& h)
{
    return textoCampo(h, "NF_TIPO_CLI_FOR") == QLatin1String("F");
}

QString tabelaTitulos(const db::DataSet& h)
{
    return notaFornecedor(h) ? QStringLiteral("FORTITULOS") : QStringLiteral("CLITITULOS");
}

// Everything the form clears when another invoice starts.
void limparEstadoDaNota(NotaSaidaFormState& f)
{
    const QString base = f.tela.tituloBase;
    f.tela = CabecalhoTela{};
    f.tela.tituloBase = base;
    f.operacaoAlterada = false;
    f.PedidoCarregado = 0;
    f.LinhasCarimbos = 0;
    f.LinhasDesconto = 0;
    f.LinhaSeparadora = 0;
    f.GravouPeloBotao = false;
    f.ItensImportacao = false;
    f.PrimeiroEnderecoEntrega = true;
    f.UfReferencia.clear();
    f.cdsRefCupom.clear();
    f.MemSaldoEstoque.clear();
    for (auto& linhas : f.LinhasCarimbo)
        linhas.fill(QString());
}

// The Simples rate as the sentence shows it: "##0.00", trimmed.
QString taxaSimples(const Decimal& taxa)
{
    return taxa.toString(2).replace(QLatin1Char('.'), QLatin1Char(','));
}

void valoresPadrao(TdmNotaSaida& dm)
{
    db::DataSet& h = dm.QuNfSaida;
    const ConfiguracaoEmpresa& c = configuracaoEmpresa();
    const QDateTime agora = QDateTime::currentDateTime();
    h.setValue(QStringLiteral("CECODEMP"), c.CECODEMP);
    h.setValue(QStringLiteral("NF_DTAEMISSAO"), agora);
    h.setValue(QStringLiteral("NF_DTALTERADA"), agora);
    for (const char* campo : {"NF_COMPLEMENTAR", "NF_DEVOLUCAO", "NF_CONSIGNACAO", "NF_AJUSTE", "NF_ALTVALORTOTAL",
                              "NF_USO_CONSUMO", "NF_CUPOM_REFERENCIADO"})
        h.setValue(QLatin1String(campo), QStringLiteral("N"));
    h.setValue(QStringLiteral("NF_SOMAOUTRAS"), QStringLiteral("S"));
    h.setValue(QStringLiteral("NF_TRANSPORTE"), QStringLiteral("R"));
    h.setValue(QStringLiteral("NF_TIPO"), QStringLiteral("M"));
    h.setValue(QStringLiteral("NF_TIPO_CLI_FOR"), QStringLiteral("C"));
    h.setValue(QStringLiteral("NF_FRETE"), c.flag(QStringLiteral("CO_FRETE_PAGO_EMITENTE")) ? QStringLiteral("S")
                                                                                           : QStringLiteral("N"));
}

void sentencasSimples(TdmNotaSaida& dm)
{
    if (!configuracaoEmpresa().flag(QStringLiteral("CO_EPPME")))
        return;
    db::DataSet& h = dm.QuNfSaida;
    const Decimal taxa = tax::AliquotaIcmsSimples(configuracaoEmpresa().CECODEMP,
                                                  h.field(QStringLiteral("NF_DTAEMISSAO")).asDateTime().date());
    dm.formulario.aliquotaIcmsSimples = taxa;
    QString frases = QStringLiteral("Documento emitido por empresa optante do Simples Nacional, e nao gera direito "
                                    "ao credito do IPI.") +
                     QStringLiteral("Permite o aproveitamento do Credito de ICMS no Valor de R$ <vlricms> "
                                    "correspondente a aliq. de <aliqicms>%, nos termos do art. 23 da LC 123/06.");
    frases.replace(QStringLiteral("<aliqicms>"), taxaSimples(taxa).trimmed());
    h.setValue(QStringLiteral("NF_DADOSADICIONAIS"), frases);
}

bool algumBaixado(const QString& tabela, int nota, const QString& condicao)
{
    const QVariantMap r = primeiraLinha(QStringLiteral("select count(*) as N from %1 where NF_REGISTRO = :nota "
                                                       "and TI_BAIXADO = 'S' %2")
                                            .arg(tabela, condicao),
                                        {{QStringLiteral("nota"), nota}});
    return inteiroDe(r, "N") > 0;
}

QList<int> titulosComCredito(const QString& tabela, int nota, const QString& empresa)
{
    db::DataSet q(QStringLiteral("select TI_REGISTRO from %1 where NF_REGISTRO = :nota and CECODEMP = :empresa "
                                 "and FLG_UTILIZACAO = 'S'")
                      .arg(tabela));
    q.setParam(QStringLiteral("nota"), nota);
    q.setParam(QStringLiteral("empresa"), empresa);
    q.open();
    QList<int> titulos;
    for (q.first(); !q.eof(); q.next())
        titulos << int(q.field(QStringLiteral("TI_REGISTRO")).asInteger());
    return titulos;
}

// Serial numbers carried by (or marked for) invoice `nota` are free again.
void liberarSeries(int nota)
{
    executarComando(QStringLiteral("update CONTROLESERIE set NF_REGISTRO_SAIDA = null, CS_STATUS = 'A' "
                                   "where NF_REGISTRO_SAIDA = :nota"),
                    {{QStringLiteral("nota"), nota}});
}

// The stock the invoice's items moved, taken back once (nothing when the
// invoice never moved stock or was already taken back).
void estornarEstoque(int nota)
{
    const QVariantMap r = primeiraLinha(QStringLiteral("select count(*) as N, sum(SE_QTDE) as Q from "
                                                       "SALDOESTOQUE where TM_REGISTRO = :tipo and "
                                                       "NF_SAIDA = :nota"),
                                        {{QStringLiteral("tipo"), int(TipoMovimentoEstoque::NotaSaida)},
                                         {QStringLiteral("nota"), nota}});
    if (inteiroDe(r, "N") == 0 || r.value(QStringLiteral("Q")).toDouble() == 0.0)
        return;
    GravarMovimentoEstoque(int(TipoMovimentoEstoque::NotaSaida), nota, true);
}

void devolverImportacao(const db::DataSet& h)
{
    const int processo = int(h.field(QStringLiteral("PV_REGISTRO")).asInteger());
    const int numero = int(h.field(QStringLiteral("NF_NUMERO")).asInteger());
    const QVariantMap p{{QStringLiteral("processo"), processo}, {QStringLiteral("numero"), numero}};
    executarComando(QStringLiteral("update PROCESSOIMPORTACAO_ADICOES set IA_STATUS = 'P', NF_NUMERO = 0 "
                                   "where IP_REGISTRO = :processo and NF_NUMERO = :numero"),
                    p);
    const QVariantMap outras = primeiraLinha(QStringLiteral("select count(*) as N from PROCESSOIMPORTACAO_ADICOES "
                                                            "where IP_REGISTRO = :processo and IA_STATUS = 'B' "
                                                            "and NF_NUMERO is not null and NF_NUMERO <> :numero"),
                                             p);
    executarComando(
        QStringLiteral("update PROCESSOIMPORTACAO set IP_STATUS = :status where IP_REGISTRO = :processo"),
        {{QStringLiteral("processo"), processo},
         {QStringLiteral("status"), inteiroDe(outras, "N") > 0 ? QStringLiteral("A") : QStringLiteral("P")}});
}

}  // namespace

QString& TipoNotaModulo()
{
    static QString tipo;
    return tipo;
}

InclusaoNota IncluirNota(TdmNotaSaida& dm, bool editaNumero)
{
    NotaSaidaFormState& f = dm.formulario;
    f.EmEdicao = 0;
    limparEstadoDaNota(f);
    InclusaoNota r;
    if (f.LimitarLinhasCorpo && f.LinhasLivres < 1 &&
        MessageService::question(legendaModulo(),
                                 QStringLiteral("Total de Linhas destinada ao corpo da Nota Fiscal não preenchido\r"
                                                "no configurador geral. Deseja solucionar este problema?")) ==
            MessageButton::Yes)
        return r;

    dm.NovaNota();
    r.incluida = true;
    db::DataSet& h = dm.QuNfSaida;
    // The configuration's default nature goes into the nature edit.
    const QVariantMap natureza = primeiraLinha(
        QStringLiteral("select N.NO_CODIGO, N.NO_DESCRICAO from CODIGOS C join NATUREZAOPE N on N.NO_REGISTRO = "
                       "C.NO_REGISTRO where C.CECODEMP = :e"),
        {{QStringLiteral("e"), configuracaoEmpresa().CECODEMP}});
    f.tela.codigoNatureza = textoDe(natureza, "NO_CODIGO");
    f.tela.descricaoNatureza = textoDe(natureza, "NO_DESCRICAO");
    r.foco = QStringLiteral("dbeSerie");

    // The series of the company's last invoice, then its next number.
    QString serie = textoCampo(h, "NF_SERIE");
    if (serie.isEmpty()) {
        serie = DadosDaNota(dm, codigoDigitado(UltimoRegistro(QString(), true)));
        h.setValue(QStringLiteral("NF_SERIE"), serie);
    }
    if (!ValidarSerie(dm, serie))
        MessageService::error(legendaModulo(), QStringLiteral("Série Inválida!!!"));
    h.setValue(QStringLiteral("NF_NUMERO"), ProximoNumero(dm));

    // The company's own stamp, in the slot it names.
    const QVariantMap empresa = primeiraLinha(
        QStringLiteral("select CR_REGISTRO, EM_SEQCARIMBO from EMPRESAS where CECODEMP = :e"),
        {{QStringLiteral("e"), configuracaoEmpresa().CECODEMP}});
    proporCarimbo(dm, inteiroDe(empresa, "CR_REGISTRO"), inteiroDe(empresa, "EM_SEQCARIMBO"));

    valoresPadrao(dm);
    r.numeroHabilitado = editaNumero;
    MudarTipoParceiro(dm, 0, true);
    sentencasSimples(dm);
    TipoNotaModulo() = QStringLiteral("M");
    return r;
}

bool TitulosBaixados(const TdmNotaSaida& dm)
{
    const db::DataSet& h = dm.QuNfSaida;
    const int nota = dm.registroNota();
    return nota > 0 && algumBaixado(tabelaTitulos(h), nota, QString());
}

bool EditarNota(TdmNotaSaida& dm)
{
    NotaSaidaFormState& f = dm.formulario;
    db::DataSet& h = dm.QuNfSaida;
    f.EmEdicao = 1;
    if (TitulosBaixados(dm)) {
        MessageService::information(QStringLiteral("Aviso"),
                                    QStringLiteral("Nota Fiscal com documentos baixados não pode ser alterada"));
        return false;
    }
    f.operacaoAlterada = false;
    f.PedidoCarregado = 0;
    if (dm.registroNota() == 0)
        return false;
    if (textoCampo(h, "NF_STATUS") == QLatin1String("2")) {
        MessageService::error(legendaModulo(),
                              QStringLiteral("Esta Nota Fiscal não pode ser alterada porque está CANCELADA."));
        return false;
    }
    const QString nfe = textoCampo(h, "NFE_STATUS");
    if (nfe == QLatin1String("A") && !f.PodeAlterarNFe) {
        MessageService::error(legendaModulo(),
                              QStringLiteral("Usuário não tem autorização para Editar este registro.\r Registro com "
                                             "Nota Fiscal Eletrônica vinculada."));
        return false;
    }
    if (nfe == QLatin1String("C")) {
        MessageService::error(legendaModulo(), QStringLiteral("Não será possível Editar este registro.\r Registro "
                                                              "com Nota Fiscal Eletrônica cancelada."));
        return false;
    }
    h.edit();
    h.setValue(QStringLiteral("NF_VLRICMS_CALC"), dm.TotalIcmsResumo);
    if (configuracaoEmpresa().flag(QStringLiteral("CO_EPPME")))
        f.aliquotaIcmsSimples = tax::AliquotaIcmsSimples(
            configuracaoEmpresa().CECODEMP, h.field(QStringLiteral("NF_DTAEMISSAO")).asDateTime().date());
    return true;
}

bool ExcluirNota(TdmNotaSaida& dm)
{
    db::DataSet& h = dm.QuNfSaida;
    const QString nfe = h.isOpen() && !h.isEmpty() ? textoCampo(h, "NFE_STATUS") : QString();
    if (nfe == QLatin1String("A")) {
        MessageService::error(legendaModulo(), kErroExcluir + QStringLiteral("\r Registro com Nota Fiscal "
                                                                            "Eletrônica vinculada."));
        return false;
    }
    if (nfe == QLatin1String("X")) {
        MessageService::error(legendaModulo(), kErroExcluir + QStringLiteral("\r Registro com Nota Fiscal "
                                                                            "Eletrônica em Processamento."));
        return false;
    }
    const int nota = dm.registroNota();
    if (nota == 0)
        return false;
    const QString tabela = tabelaTitulos(h);
    const QString empresa = textoCampo(h, "CECODEMP");
    if (textoDe(linhaConfiguracao(configuracaoEmpresa().CECODEMP), "CO_VENDASFIN") == QLatin1String("2") &&
        algumBaixado(tabela, nota, QStringLiteral("and coalesce(FLG_UTILIZACAO, 'N') <> 'S'")) &&
        TitulosBaixados(dm)) {
        MessageService::information(legendaModulo(),
                                    QStringLiteral("Existem títulos baixados.\rPara efetuar a exclusão dos títulos, "
                                                   "será necessário excluir as baixas."));
        return false;
    }
    const QList<int> comCredito = titulosComCredito(tabela, nota, empresa);
    if (!comCredito.isEmpty() &&
        MessageService::question(QStringLiteral("Confirmação"),
                                 QStringLiteral("Essa Nota Fiscal utiliza crédito. Se confirmar a exclusão, \ro "
                                                "crédito será lançado no saldo novamente. Deseja continuar ?")) !=
            MessageButton::Yes)
        return false;
    if (MessageService::question(legendaModulo(), QStringLiteral("Deseja realmente excluir este registro ?")) !=
        MessageButton::Yes)
        return false;

    const QVariantMap chave{{QStringLiteral("nota"), nota}};
    bool excluida = false;
    try {
        db::UnitOfWork work;
        estornarEstoque(nota);
        for (int titulo : comCredito) {
            if (tabela == QLatin1String("CLITITULOS"))
                executarComando(QStringLiteral("delete from CLITITITENS where TI_REGISTRO = :t"),
                                {{QStringLiteral("t"), titulo}});
            executarComando(
                QStringLiteral("delete from %1 where CECODEMP = :empresa and TI_REGISTRO = :t").arg(tabela),
                {{QStringLiteral("empresa"), empresa}, {QStringLiteral("t"), titulo}});
        }
        // Titles still open go with the invoice; settled ones stay with their settlement.
        const QString abertos = QStringLiteral("NF_REGISTRO = :nota and coalesce(TI_BAIXADO, 'N') <> 'S'");
        if (tabela == QLatin1String("CLITITULOS"))
            executarComando(
                QStringLiteral("delete from CLITITITENS where TI_REGISTRO in (select TI_REGISTRO from "
                               "CLITITULOS where %1)")
                    .arg(abertos),
                chave);
        executarComando(QStringLiteral("delete from %1 where %2").arg(tabela, abertos), chave);
        // Who deleted it is part of the delete: a failure stops it all.
        RegistrarUsuarioExclusao(dm);
        liberarSeries(nota);
        executarComando(
            QStringLiteral("delete from NOTASAIDA_SEQUENCIA where CECODEMP = :empresa and SQ_SERIE = :serie "
                           "and SQ_NUMERO = :numero"),
            {{QStringLiteral("empresa"), empresa},
             {QStringLiteral("serie"), textoCampo(h, "NF_SERIE")},
             {QStringLiteral("numero"), h.field(QStringLiteral("NF_NUMERO")).asInteger()}});
        if (textoCampo(h, "NF_TIPO") == QLatin1String("I"))
            devolverImportacao(h);
        executarComando(QStringLiteral("delete from NOTASAIDAITENS where NF_REGISTRO = :nota"), chave);
        executarComando(QStringLiteral("delete from NOTASAIDA_TRIBUTACAO where NF_REGISTRO = :nota"), chave);
        executarComando(QStringLiteral("delete from NOTASAIDA where NF_REGISTRO = :nota"), chave);
        work.commit();
        excluida = true;
    } catch (const std::exception&) {
        MessageService::error(legendaModulo(), kErroExcluir);
    }
    dm.LocalizarRegistro(0);
    limparEstadoDaNota(dm.formulario);
    return excluida;
}

void CancelarNota(TdmNotaSaida& dm)
{
    for (db::DataSet* itens : {&dm.cdsNfItens, &dm.cdsNfItensServ, &dm.cdsNfItensRemessa})
        if (itens->isOpen()) {
            if (itens->isEditing())
                itens->cancel();
            itens->cancelUpdates();
        }
    const int nota = dm.registroNota();
    db::DataSet& h = dm.QuNfSaida;
    const bool nova = h.state() == db::DataSet::State::Insert;
    if (h.isOpen()) {
        if (h.isEditing())
            h.cancel();
        h.cancelUpdates();
    }
    try {
        db::UnitOfWork work;
        // The units picked for the items wait with 0 until the invoice is saved.
        liberarSeries(0);
        if (nova && nota > 0)
            liberarSeries(nota);
        work.commit();
    } catch (const std::exception&) {
        // Nothing is said: the marks stay for the next try.
    }
    dm.LocalizarRegistro(0);
    limparEstadoDaNota(dm.formulario);
}

}  // namespace kv::invoicing
