#include "invoicing/CancelamentoNotaSaida.h"

#include "common/Formatting.h"
#include "db/DataSet.h"
#include "db/StoredProcedure.h"
#include "db/UnitOfWork.h"
#include "invoicing/CabecalhoLeitura.h"
#include "platform/MessageService.h"

#include <QDateTime>

#include <exception>

namespace kv::invoicing {

namespace {

const QString kLegendaPergunta = QStringLiteral("KvMarlo");

QVariant gerador(const char* nome)
{
    return primeiraLinha(
               QStringLiteral("select gen_id(%1, 1) as ID from rdb$database").arg(QLatin1String(nome)))
        .value(QStringLiteral("ID"));
}

// The invoice the request names, not counting the status 4 ones (the status
// is text: compared as text, so an unexpected value cannot fail the read).
QVariantMap notaPedida(const PedidoCancelamento& p)
{
    return primeiraLinha(
        QStringLiteral("select * from NOTASAIDA where CECODEMP = :empresa and NF_NUMERO = :numero "
                       "and NF_TIPO = :tipo and NF_SERIE = :serie and coalesce(NF_STATUS, '') <> '4'"),
        {{QStringLiteral("empresa"), p.empresa},
         {QStringLiteral("numero"), codigoDigitado(p.numero)},
         {QStringLiteral("tipo"), p.tipo},
         {QStringLiteral("serie"), p.serie}});
}

QString tabelaTitulos(const QVariantMap& nota)
{
    return textoDe(nota, "NF_TIPO_CLI_FOR") == QLatin1String("F") ? QStringLiteral("FORTITULOS")
                                                                  : QStringLiteral("CLITITULOS");
}

bool temTitulosBaixados(const QVariantMap& nota)
{
    const QString cliFor = textoDe(nota, "NF_TIPO_CLI_FOR");
    if (cliFor != QLatin1String("C") && cliFor != QLatin1String("F"))
        return false;
    const QVariantMap r = primeiraLinha(
        QStringLiteral("select count(*) as N from %1 where NF_REGISTRO = :nota and TI_BAIXADO = 'S'")
            .arg(tabelaTitulos(nota)),
        {{QStringLiteral("nota"), inteiroDe(nota, "NF_REGISTRO")}});
    return inteiroDe(r, "N") > 0;
}

// The sales order the invoice came from is free to be invoiced again.
void liberarPedido(const QVariantMap& nota)
{
    const int pedido = inteiroDe(nota, "PV_REGISTRO");
    if (pedido > 0)
        executarComando(
            QStringLiteral("update PEDIDOVENDAS set NV_REGISTRO = null where PV_REGISTRO = :pedido"),
            {{QStringLiteral("pedido"), pedido}});
}

// Way "cancel": the additions of this invoice are open again, and the process
// is partly billed while other additions remain invoiced, else open.
void reabrirImportacao(const QVariantMap& nota)
{
    const QVariantMap p{{QStringLiteral("processo"), inteiroDe(nota, "PV_REGISTRO")},
                        {QStringLiteral("numero"), inteiroDe(nota, "NF_NUMERO")}};
    const QVariantMap outras =
        primeiraLinha(QStringLiteral("select count(*) as N from PROCESSOIMPORTACAO_ADICOES "
                                     "where IP_REGISTRO = :processo and IA_STATUS = 'B' "
                                     "and NF_NUMERO <> :numero and NF_NUMERO is not null"),
                      p);
    const QString status = inteiroDe(outras, "N") > 0 ? QStringLiteral("A") : QStringLiteral("P");
    executarComando(QStringLiteral("update PROCESSOIMPORTACAO_ADICOES set IA_STATUS = 'P', NF_NUMERO = 0 "
                                   "where NF_NUMERO = :numero and IP_REGISTRO = :processo"),
                    p);
    executarComando(
        QStringLiteral("update PROCESSOIMPORTACAO set IP_STATUS = :status where IP_REGISTRO = :processo"),
        {{QStringLiteral("processo"), p.value(QStringLiteral("processo"))},
         {QStringLiteral("status"), status}});
}

void removerTitulos(const QVariantMap& nota)
{
    const QVariantMap chave{{QStringLiteral("nota"), inteiroDe(nota, "NF_REGISTRO")}};
    const QString cliFor = textoDe(nota, "NF_TIPO_CLI_FOR");
    if (cliFor != QLatin1String("C") && cliFor != QLatin1String("F"))
        return;
    const QString tabela = tabelaTitulos(nota);
    const QString linhas =
        cliFor == QLatin1String("F") ? QStringLiteral("FORTITITENS") : QStringLiteral("CLITITITENS");
    executarComando(QStringLiteral("delete from %1 where TI_REGISTRO in (select TI_REGISTRO from %2 where "
                                   "NF_REGISTRO = :nota)")
                        .arg(linhas, tabela),
                    chave);
    executarComando(QStringLiteral("delete from %1 where NF_REGISTRO = :nota").arg(tabela), chave);
}

// The document number of title `posicao` (from 0) of the new invoice.
QString duplicata(int numero, int posicao, const QVariantMap& configuracao)
{
    const QString sufixo = textoDe(configuracao, "CO_DEFAULT_TIPO_SUFIXO") == QLatin1String("1")
                               ? QString(QChar(u'A' + posicao))
                               : QString::number(posicao + 1);
    return StrZero(numero, 6) + textoDe(configuracao, "CO_CARACTER_SUFIXO") + sufixo;
}

void moverTitulos(const QVariantMap& nota, const QString& empresa, int novoRegistro, int novoNumero)
{
    const QVariantMap configuracao = linhaConfiguracao(empresa);
    db::DataSet titulos(
        QStringLiteral("select TI_REGISTRO from %1 where NF_REGISTRO = :nota order by TI_REGISTRO")
            .arg(tabelaTitulos(nota)));
    titulos.setParam(QStringLiteral("nota"), inteiroDe(nota, "NF_REGISTRO"));
    titulos.open();
    int posicao = 0;
    for (titulos.first(); !titulos.eof(); titulos.next(), ++posicao)
        executarComando(
            QStringLiteral("update %1 set NF_REGISTRO = :atual, TI_DUPLICATA = :duplicata "
                           "where TI_REGISTRO = :titulo")
                .arg(tabelaTitulos(nota)),
            {{QStringLiteral("atual"), novoRegistro},
             {QStringLiteral("duplicata"), duplicata(novoNumero, posicao, configuracao)},
             {QStringLiteral("titulo"), titulos.field(QStringLiteral("TI_REGISTRO")).asInteger()}});
}

int novoLog(const QString& operacao, const QString& empresa, int usuario, int registro, const QString& codigo)
{
    const int tb = gerador("TABLOG").toInt();
    executarComando(
        QStringLiteral("insert into TABLOG (TB_REGISTRO, COD_USUARIO, OPERACAO, NOME_TABELA, EMPRESA, "
                       "CHAVE_PRIMARIA, TB_CODIGO, TB_TIPO) values (:tb, :usuario, :operacao, "
                       "'NotaSaida', :empresa, :chave, :codigo, null)"),
        {{QStringLiteral("tb"), tb},
         {QStringLiteral("usuario"), usuario},
         {QStringLiteral("operacao"), operacao},
         {QStringLiteral("empresa"), empresa},
         {QStringLiteral("chave"), QStringLiteral("NF_REGISTRO = %1").arg(registro)},
         {QStringLiteral("codigo"), codigo.left(20)}});
    return tb;
}

void campoLog(int tb, const QString& campo, const QVariant& novo, const QVariant& antigo)
{
    auto texto = [](const QVariant& v) { return v.isNull() ? QVariant() : QVariant(v.toString().left(100)); };
    executarComando(
        QStringLiteral("insert into CAMPLOG (TB_REGISTRO, CM_REGISTRO, CAMPO, VALOR_NOVO, VALOR_ANTIGO) "
                       "values (:tb, :cm, :campo, :novo, :antigo)"),
        {{QStringLiteral("tb"), tb},
         {QStringLiteral("cm"), gerador("CampLog")},
         {QStringLiteral("campo"), campo.left(31)},
         {QStringLiteral("novo"), texto(novo)},
         {QStringLiteral("antigo"), texto(antigo)}});
}

void registrarNovaNota(const PedidoCancelamento& p, int novoRegistro, int novoNumero)
{
    const int tb = novoLog(QStringLiteral("I"), p.empresa, p.usuario, novoRegistro,
                           p.numeroGerado.trimmed().isEmpty() ? StrZero(novoNumero, 6) : p.numeroGerado);
    db::DataSet nova(QStringLiteral("select * from NOTASAIDA where NF_REGISTRO = :DATA1"));
    nova.setParam(QStringLiteral("DATA1"), novoRegistro);
    nova.open();
    for (const QString& campo : nova.fieldNames()) {
        const db::Field f = nova.field(campo);
        campoLog(tb, campo, f.isNull() ? QVariant() : QVariant(f.asString()), QVariant());
    }
}

struct Efeito {
    int novoRegistro = 0;
    int novoNumero = 0;
};

// Everything the cancellation writes, in the caller's unit of work.
Efeito gravarCancelamento(const PedidoCancelamento& p, const QVariantMap& nota)
{
    Efeito e;
    const int registro = inteiroDe(nota, "NF_REGISTRO");
    const bool importacao = textoDe(nota, "NF_TIPO") == QLatin1String("I");
    if (p.forma == FormaCancelamento::GerarNova) {
        db::StoredProcedure gerar(QStringLiteral("SP_NOTASAIDA_GERARNOVA"));
        gerar.setParam(QStringLiteral("REGISTRO"), registro);
        gerar.setParam(QStringLiteral("EMPRESA"), p.empresa);
        gerar.setParam(QStringLiteral("TIPO"), textoDe(nota, "NF_TIPO"));
        const QVariantMap saida = gerar.execute();
        e.novoRegistro = saida.value(QStringLiteral("NEWREGISTRO")).toInt();
        e.novoNumero = saida.value(QStringLiteral("NUMERO")).toInt();
        if (importacao)
            executarComando(QStringLiteral("update PROCESSOIMPORTACAO_ADICOES set NF_NUMERO = :novo "
                                           "where NF_NUMERO = :antigo and IP_REGISTRO = :processo"),
                            {{QStringLiteral("novo"), e.novoNumero},
                             {QStringLiteral("antigo"), inteiroDe(nota, "NF_NUMERO")},
                             {QStringLiteral("processo"), inteiroDe(nota, "PV_REGISTRO")}});
        else
            liberarPedido(nota);
        moverTitulos(nota, p.empresa, e.novoRegistro, e.novoNumero);
    } else {
        if (importacao)
            reabrirImportacao(nota);
        else
            liberarPedido(nota);
        removerTitulos(nota);
    }

    executarComando(QStringLiteral("update NOTASAIDA set NF_DTALTERADA = :agora, NF_CARIMBO4LINHA5 = :motivo "
                                   "where NF_REGISTRO = :nota"),
                    {{QStringLiteral("agora"), QDateTime::currentDateTime()},
                     {QStringLiteral("motivo"), p.motivo.left(40)},
                     {QStringLiteral("nota"), registro}});
    db::StoredProcedure status(QStringLiteral("SP_NOTASAIDA_STATUS"));
    status.setParam(QStringLiteral("REGISTRO"), registro);
    status.setParam(QStringLiteral("STATUS"), QStringLiteral("2"));
    status.setParam(QStringLiteral("GERANF"), p.forma == FormaCancelamento::Cancelar ? 1 : 0);
    status.execute();

    const int tb = novoLog(QStringLiteral("U"), p.empresa, p.usuario, registro, p.numero);
    campoLog(tb, QStringLiteral("NF_STATUS"), QStringLiteral("2"), nota.value(QStringLiteral("NF_STATUS")));
    if (p.forma == FormaCancelamento::GerarNova)
        registrarNovaNota(p, e.novoRegistro, e.novoNumero);
    return e;
}

}  // namespace

QString NumeroSeisDigitos(const QString& numero)
{
    bool ok = false;
    const qint64 n = numero.trimmed().toLongLong(&ok);
    return ok ? StrZero(n, 6) : QString();
}

QStringList SeriesConfiguradas(const QString& empresa)
{
    const QVariantMap c = linhaConfiguracao(empresa);
    QStringList series;
    for (const char* campo : {"CO_SERIEM1", "CO_SERIEM2", "CO_SERIEM3", "CO_SERIEM4", "CO_SERIES1",
                              "CO_SERIES2", "CO_SERIES3", "CO_SERIES4"}) {
        const QString s = textoDe(c, campo);
        if (!s.isEmpty())
            series << s;
    }
    return series;
}

int ProximaNotaCancelamento(const QString& empresa, const QString& tipo, const QString& serie)
{
    const QVariantMap r =
        primeiraLinha(QStringLiteral("select max(NF_NUMERO) as N from NOTASAIDA where "
                                     "CECODEMP = :empresa and NF_TIPO = :tipo and NF_SERIE = :serie"),
                      {{QStringLiteral("empresa"), empresa},
                       {QStringLiteral("tipo"), tipo},
                       {QStringLiteral("serie"), serie}});
    return inteiroDe(r, "N") + 1;
}

QStringList TiposDaNota(const QString& empresa, const QString& serie, const QString& numero)
{
    QStringList tipos;
    const int n = codigoDigitado(numero);
    if (n <= 0 || serie.trimmed().isEmpty())
        return tipos;
    for (const QVariantMap& l :
         todasLinhas(QStringLiteral("select distinct NF_TIPO from NOTASAIDA where CECODEMP = :empresa and "
                                    "NF_NUMERO = :numero and NF_SERIE = :serie and "
                                    "coalesce(NF_STATUS, '') <> '4' order by NF_TIPO"),
                     {{QStringLiteral("empresa"), empresa},
                      {QStringLiteral("numero"), n},
                      {QStringLiteral("serie"), serie.trimmed()}}))
        tipos << textoDe(l, "NF_TIPO");
    return tipos;
}

ResultadoCancelamento CancelarNotaSaida(const PedidoCancelamento& pedido)
{
    ResultadoCancelamento r;
    const QString legenda = legendaModulo();
    if (pedido.numero.trimmed().isEmpty() || codigoDigitado(pedido.numero) == 0) {
        MessageService::warning(legenda, QStringLiteral("Nota Fiscal não Informada."));
        r.focoNaForma = true;
        return r;
    }
    // A number typed by hand comes without a kind: it is the kind of the
    // invoice of that series and number. Two kinds under one number cannot
    // be told apart here; the search picks the one meant.
    PedidoCancelamento p = pedido;
    if (p.tipo.trimmed().isEmpty()) {
        const QStringList tipos = TiposDaNota(p.empresa, p.serie, p.numero);
        if (tipos.size() > 1) {
            MessageService::warning(legenda, QStringLiteral("Existe mais de uma Nota Fiscal com esta série e "
                                                            "número.\rSelecione-a pela pesquisa."));
            r.focoNaForma = true;
            return r;
        }
        if (tipos.size() == 1)
            p.tipo = tipos.first();
    }
    const QVariantMap nota = notaPedida(p);
    if (nota.isEmpty()) {
        MessageService::warning(legenda, QStringLiteral("Nota Fiscal não Encontrada."));
        r.focoNaForma = true;
        return r;
    }
    r.registro = inteiroDe(nota, "NF_REGISTRO");
    if (textoDe(nota, "NFE_STATUS") == QLatin1String("A")) {
        MessageService::error(legenda, QStringLiteral("Cancelamento não efetuado.\r Registro com Nota Fiscal "
                                                      "Eletrônica vinculada."));
        return r;
    }
    if (textoDe(nota, "NF_STATUS") == QLatin1String("2")) {
        MessageService::warning(legenda, QStringLiteral("Operação não efetuada. Nota Fiscal já Cancelada."));
        r.focoNaForma = true;
        return r;
    }
    // Removing a settled title would lose its payment record.
    if (p.forma == FormaCancelamento::Cancelar && temTitulosBaixados(nota)) {
        MessageService::warning(legenda,
                                QStringLiteral("Existem títulos baixados.\rPara efetuar a exclusão dos "
                                               "títulos, será necessário excluir as baixas."));
        r.focoNaForma = true;
        return r;
    }
    if (MessageService::question(kLegendaPergunta, QStringLiteral("Confirma o cancelamento da nota ") +
                                                       StrZero(inteiroDe(nota, "NF_NUMERO"), 4) +
                                                       QStringLiteral(" ")) != MessageButton::Yes)
        return r;

    Efeito e;
    try {
        db::UnitOfWork work;
        e = gravarCancelamento(p, nota);
        work.commit();
    } catch (const std::exception& erro) {
        MessageService::error(legenda, QStringLiteral("Cancelamento não efetuado.\r") +
                                           QString::fromUtf8(erro.what()));
        return r;
    }
    r.cancelada = true;
    r.novoRegistro = e.novoRegistro;
    r.novoNumero = e.novoNumero;
    if (p.forma == FormaCancelamento::GerarNova)
        MessageService::information(legenda, QStringLiteral("Nova Nota Fiscal Gerada %1.").arg(e.novoNumero));
    else
        MessageService::information(legenda, QStringLiteral("Nota Fiscal Cancelada com Sucesso."));
    MessageService::information(legenda, QStringLiteral("Término do Cancelamento da Nota."));
    return r;
}

std::optional<NotaParaCancelar> NotaPorRegistro(int registro)
{
    const QVariantMap nota = primeiraLinha(
        QStringLiteral("select NF_NUMERO, NF_SERIE, NF_TIPO from NOTASAIDA where NF_REGISTRO = :nota"),
        {{QStringLiteral("nota"), registro}});
    if (nota.isEmpty())
        return std::nullopt;
    return NotaParaCancelar{textoDe(nota, "NF_SERIE"), textoDe(nota, "NF_NUMERO"), textoDe(nota, "NF_TIPO")};
}

}  // namespace kv::invoicing
