#include "invoicing/TitulosNotaSaida.h"

#include "db/DataSet.h"
#include "db/UnitOfWork.h"
#include "invoicing/AberturaNota.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CamposNota.h"
#include "invoicing/TdmNotaSaida.h"
#include "invoicing/VolumesPesos.h"
#include "platform/MessageService.h"

namespace kv::invoicing {

namespace {

bool fornecedor(const TdmNotaSaida& dm)
{
    return dm.formulario.tela.tipoParceiro == 1;
}

}  // namespace

QList<QVariantMap> MostrarTitulos(int tipo, int registro)
{
    const QString sql =
        tipo == 1 ? QStringLiteral(
                        "select T.TP_CODIGO, C.*, 0 as CFCOBRANCA, 0 as VE_REGISTRO, cast(0 as double "
                        "precision) as TI_VLRCORRECAO, 0 as PV_REGISTRO, 0 as SA_REGISTRO from FORTITULOS "
                        "C left join TIPOS T on T.TP_REGISTRO = C.TP_REGISTRO where C.NF_REGISTRO = :nota "
                        "order by C.TI_PARCELA, C.TI_REGISTRO")
                  : QStringLiteral(
                        "select T.TP_CODIGO, C.* from CLITITULOS C left join TIPOS T on T.TP_REGISTRO = "
                        "C.TP_REGISTRO where C.NF_REGISTRO = :nota order by C.TI_PARCELA, C.TI_REGISTRO");
    return todasLinhas(sql, {{QStringLiteral("nota"), registro}});
}

QString ParcelaTitulo(const QVariantMap& titulo)
{
    return textoDe(titulo, "TI_PARCELA") + QLatin1Char('/') + textoDe(titulo, "TI_PARCELATOTAL");
}

bool ExistemTitulosBaixados(const TdmNotaSaida& dm)
{
    const int nota = dm.registroNota();
    if (nota == 0)
        return false;
    for (const QVariantMap& t : MostrarTitulos(dm.formulario.tela.tipoParceiro, nota))
        if (textoDe(t, "TI_BAIXADO") == QLatin1String("S"))
            return true;
    return false;
}

void ApagarTitulosAbertos(const TdmNotaSaida& dm)
{
    const int nota = dm.registroNota();
    if (nota == 0)
        return;
    const QString tabela = fornecedor(dm) ? QStringLiteral("FORTITULOS") : QStringLiteral("CLITITULOS");
    const QString itens = fornecedor(dm) ? QStringLiteral("FORTITITENS") : QStringLiteral("CLITITITENS");
    const QString abertos =
        QStringLiteral("NF_REGISTRO = :nota and (TI_BAIXADO <> 'S' or TI_BAIXADO is null)");
    const QVariantMap chave{{QStringLiteral("nota"), nota}};
    // Each open title's lines by the title's key: a list taken from a
    // select would be matched against every title line of the table.
    const QList<QVariantMap> titulos =
        todasLinhas(QStringLiteral("select TI_REGISTRO from %1 where %2").arg(tabela, abertos), chave);
    if (titulos.isEmpty())
        return;
    for (const QVariantMap& t : titulos)
        executarComando(QStringLiteral("delete from %1 where TI_REGISTRO = :titulo").arg(itens),
                        {{QStringLiteral("titulo"), t.value(QStringLiteral("TI_REGISTRO"))}});
    executarComando(QStringLiteral("delete from %1 where %2").arg(tabela, abertos), chave);
}

TitulosPedido TitulosDoPedido(const TdmNotaSaida& dm)
{
    TitulosPedido t;
    const int pedido = int(dm.QuNfSaida.field(QStringLiteral("PV_REGISTRO")).asInteger());
    if (pedido <= 0 || fornecedor(dm) || textoCampo(dm.QuNfSaida, "NF_TIPO") == QLatin1String("I"))
        return t;
    const QVariantMap l = primeiraLinha(
        QStringLiteral("select P.PV_NUMERO, (select count(*) from CLITITULOS T where T.PV_REGISTRO = "
                       "P.PV_REGISTRO) as QUANTOS, (select sum(T.TI_VLRTITULO) from CLITITULOS T where "
                       "T.PV_REGISTRO = P.PV_REGISTRO) as VALOR from PEDIDOVENDAS P join OPSAIDA O on "
                       "O.OD_REGISTRO = P.OD_REGISTRO where P.PV_REGISTRO = :pedido and O.OD_INTEGRA = 'S' "
                       "and O.OD_INTEGRANANOTA = 'N'"),
        {{QStringLiteral("pedido"), pedido}});
    if (l.isEmpty() || inteiroDe(l, "QUANTOS") <= 0)
        return t;
    t.pedido = pedido;
    t.numeroPedido = inteiroDe(l, "PV_NUMERO");
    t.quantidade = inteiroDe(l, "QUANTOS");
    t.valor = decimalDe(l.value(QStringLiteral("VALOR")));
    return t;
}

QString AvisoTitulosPedido(const TitulosPedido& t)
{
    if (!t.existem())
        return {};
    return QStringLiteral("Títulos gerados na aprovação do pedido %1 (%2 parcela[s], %3): esta nota não gera "
                          "títulos próprios.")
        .arg(t.numeroPedido)
        .arg(t.quantidade)
        .arg(t.valor.toString(2).replace(QLatin1Char('.'), QLatin1Char(',')));
}

void LigarTitulosPedido(const TdmNotaSaida& dm, const TitulosPedido& t)
{
    if (!t.existem() || dm.registroNota() == 0)
        return;
    executarComando(QStringLiteral("update CLITITULOS set NF_REGISTRO = :nota where PV_REGISTRO = :pedido and "
                                   "(NF_REGISTRO is null or NF_REGISTRO = 0)"),
                    {{QStringLiteral("nota"), dm.registroNota()}, {QStringLiteral("pedido"), t.pedido}});
}

void RegistrarUsuarioExclusao(const TdmNotaSaida& dm)
{
    executarComando(
        QStringLiteral("update NOTASAIDA set US_REGISTRO = :usuario where NF_REGISTRO = :nota"),
        {{QStringLiteral("usuario"), dm.formulario.usuario}, {QStringLiteral("nota"), dm.registroNota()}});
}

QString NomeUsuario(int usuario)
{
    if (usuario <= 0)
        return {};
    try {
        return textoDe(
            primeiraLinha(QStringLiteral("select US_NOME from USUARIOS where US_REGISTRO = :usuario"),
                          {{QStringLiteral("usuario"), usuario}}),
            "US_NOME");
    } catch (const std::exception&) {
        return {};
    }
}

CamposCalculadosNota QuNfSaidaCalcFields(const TdmNotaSaida& dm)
{
    CamposCalculadosNota c;
    const db::DataSet& h = dm.QuNfSaida;
    if (!h.isOpen() || h.isEmpty())
        return c;
    const auto chave = [&](const char* campo) { return int(h.field(QLatin1String(campo)).asInteger()); };
    c.NOMEUSUARIOXML = NomeUsuario(chave("NFE_USUARIOENVIOXML"));
    c.NOMEUSUARIOALTERA = NomeUsuario(chave("NFE_USUARIOALTERA"));
    c.autorizador = NomeUsuario(chave("US_REGISTRO_AUTORIZAO"));
    c.lancamento = NomeUsuario(chave("US_REGISTRO"));
    c.Desc_ValorTotal = valor(h, "NF_VLRTOTALNF");
    c.UF_REFERENCIA = dm.formulario.UfReferencia;
    if (c.UF_REFERENCIA.isEmpty() && !fornecedor(dm))
        c.UF_REFERENCIA = textoDe(
            primeiraLinha(QStringLiteral("select CL_EST from CLIENTES where CFCODIGO = :cliente"),
                          {{QStringLiteral("cliente"), h.field(QStringLiteral("CFCODIGO")).asInteger()}}),
            "CL_EST");
    return c;
}

bool LocalizarNotaEscolhida(TdmNotaSaida& dm, int registro)
{
    NotaSaidaFormState& f = dm.formulario;
    f.GravouPeloBotao = false;
    AbrirNota(dm, registro);
    const db::DataSet& h = dm.QuNfSaida;
    f.TotalTitulado = h.isOpen() && !h.isEmpty() ? valor(h, "NF_VLRTOTALNF") : Decimal();
    f.FormaPagtoTitulada =
        h.isOpen() && !h.isEmpty() ? int(h.field(QStringLiteral("FO_REGISTRO")).asInteger()) : 0;
    dm.QuNfSaida.Codigo =
        h.isOpen() && !h.isEmpty() ? h.field(QStringLiteral("NF_NUMERO")).asString().trimmed() : QString();
    bool gravado = false;
    if (dm.registroNota() > 0 && dm.cdsTributacaoTemp.vazio()) {
        dm.atualiza_tributacao(int(h.field(QStringLiteral("NO_REGISTRO")).asInteger()),
                               f.tela.codigoNatureza);
        const bool comBase = !dm.cdsTributacaoTemp.vazio() &&
                             dm.cdsTributacaoTemp.linhas().front().TRIBUTACAO_BASETOTAL > Decimal();
        if (comBase &&
            MessageService::question(
                legendaModulo(),
                QStringLiteral("O resumo por CFOP desta nota fiscal está em branco. \r Deseja "
                               "atualizar agora? "),
                {MessageButton::Yes, MessageButton::No}, MessageButton::No) == MessageButton::Yes) {
            db::UnitOfWork work;
            dm.GravarTributacao(work);
            work.commit();
            gravado = true;
            AbrirNota(dm, registro);
        } else {
            dm.cdsTributacaoTemp.limpar();
        }
    }
    CalcularVolumesPesos(dm);
    return gravado;
}

}  // namespace kv::invoicing
