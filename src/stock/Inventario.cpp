#include "stock/Inventario.h"

#include "common/ConfiguracaoGlobal.h"
#include "db/DataSet.h"
#include "common/StockLock.h"
#include "db/UnitOfWork.h"
#include "platform/MessageService.h"
#include "stock/ColunasProduto.h"
#include "stock/TdmEstoque.h"

#include <QDateTime>

#include <exception>

namespace kv::stock {

namespace {

const QString kFalhaGravacao = QStringLiteral("Não foi possível Gravar este registro no momento.");
const QString kInventarioPosterior = QStringLiteral("Existe Inventário Posterior! Data Inválida !");

Contagem contagemDe(const QString& empresa, int divisao, int produto, int tipo, const QDate& dataInventario,
                    int usuario, const Decimal& novoSaldo, const Decimal& novoCusto, const Decimal& saldoAnt,
                    const Decimal& custoAnt)
{
    Contagem c;
    c.CECODEMP = empresa.trimmed();
    c.DV_REGISTRO = divisao;
    c.PR_REGISTRO = produto;
    c.EMT_REGISTRO = tipo;
    c.EM_DATA = QDateTime(DataGravacaoInventario(dataInventario), QTime(0, 0));
    c.EM_QTDE = novoSaldo;
    c.EM_CUSTO_TOTAL = novoSaldo * novoCusto;
    c.US_REGISTRO = usuario;
    c.EM_UNITARIO = c.EM_CUSTO = c.EM_CUSTO_MEDIO = novoCusto;
    c.SALDO_ANT = saldoAnt;
    c.CUSTO_ANT = custoAnt;
    return c;
}

}  // namespace

QDate DataGravacaoInventario(const QDate& dataInventario)
{
    return dataInventario.addDays(-1);
}

void AbrirInventario(db::DataSet& q, const ConsultaInventario& c)
{
    const QString coluna = ColunaCodigoProduto(c.campoCodigo);
    QString sql =
        QStringLiteral("select P.PR_REGISTRO, P.%1 as CODIGO, P.PR_DESCRICAO, P.PR_UNDCOMPRA, "
                       "(select SALDO from ESTOQUE_OBTER_SALDO(:E, :D, P.PR_REGISTRO, :DATA, 1)) as QTDE, "
                       "cast(null as numeric(18,4)) as SALDO_NOVO, "
                       "(select ULTIMO_CUSTO from SP_ULTIMO_CUSTO_MEDIO(:E, :D, P.PR_REGISTRO, 0, :DATA)) as "
                       "CUSTO_MEDIO, cast(null as numeric(18,4)) as CUSTO_NOVO, P.PR_CODIGO, P.PR_CHAVE01, "
                       "P.PR_CHAVE02, P.PR_CHAVE03, P.PR_BARRAS from PRODUTOS P where P.CECODEMP = :EP")
            .arg(coluna);
    if (!c.produto.trimmed().isEmpty())
        sql += QStringLiteral(" and P.%1 = :PRODUTO").arg(coluna);
    if (!c.grupo.trimmed().isEmpty())
        sql +=
            QStringLiteral(" and P.GR_REGISTRO = coalesce((select first 1 G.GR_REGISTRO from GRUPOPRODUTO G "
                           "where G.CECODEMP = :EG and G.GR_CODIGO = :GRUPO), 0)");
    sql += c.porDescricao ? QStringLiteral(" order by P.PR_DESCRICAO")
                          : QStringLiteral(" order by P.%1").arg(coluna);
    q.close();
    q.clearParams();
    q.setSql(sql);
    q.setCachedUpdates(true);
    q.setParam(QStringLiteral("E"), c.empresa);
    q.setParam(QStringLiteral("D"), c.divisao);
    q.setParam(QStringLiteral("DATA"), QDateTime(DataGravacaoInventario(c.dataInventario), QTime(0, 0)));
    q.setParam(QStringLiteral("EP"), EmpresaDosProdutos(c.empresa));
    if (!c.produto.trimmed().isEmpty())
        q.setParam(QStringLiteral("PRODUTO"), c.produto.trimmed());
    if (!c.grupo.trimmed().isEmpty()) {
        q.setParam(QStringLiteral("EG"), c.empresaAtual);
        q.setParam(QStringLiteral("GRUPO"), c.grupo.trimmed().toInt());
    }
    q.open();
    for (q.last(); !q.bof(); q.prior()) {
        q.edit();
        q.setValue(QStringLiteral("SALDO_NOVO"), q.field(QStringLiteral("QTDE")).asDecimal());
        q.setValue(QStringLiteral("CUSTO_NOVO"), q.field(QStringLiteral("CUSTO_MEDIO")).asDecimal());
        q.post();
    }
    q.first();
}

QList<LinhaInventario> LinhasDoInventario(db::DataSet& q)
{
    QList<LinhaInventario> linhas;
    const int atual = q.recNo();
    for (q.first(); !q.eof(); q.next()) {
        LinhaInventario l;
        l.PR_REGISTRO = q.field(QStringLiteral("PR_REGISTRO")).asInteger();
        l.CODIGO = q.field(QStringLiteral("CODIGO")).asString();
        l.PR_DESCRICAO = q.field(QStringLiteral("PR_DESCRICAO")).asString();
        l.PR_UNDCOMPRA = q.field(QStringLiteral("PR_UNDCOMPRA")).asString();
        l.QTDE = q.field(QStringLiteral("QTDE")).asDecimal();
        l.SALDO_NOVO = q.field(QStringLiteral("SALDO_NOVO")).asDecimal();
        l.CUSTO_MEDIO = q.field(QStringLiteral("CUSTO_MEDIO")).asDecimal();
        l.CUSTO_NOVO = q.field(QStringLiteral("CUSTO_NOVO")).asDecimal();
        linhas.append(l);
    }
    if (atual > 0)
        q.setRecNo(atual);
    return linhas;
}

QList<LinhaInventario> ConsultarInventario(const ConsultaInventario& c)
{
    db::DataSet q;
    AbrirInventario(q, c);
    return LinhasDoInventario(q);
}

bool CodigoAjusteEstoque(const QString& empresa)
{
    db::DataSet q(
        QStringLiteral("select T.EMT_REGISTRO from EMPRESAS E join CODIGOS C on C.CO_REGISTRO = "
                       "E.CO_REGISTRO join ESTOQUE_MOVIMENTO_TIPO T on T.EMT_REGISTRO = C.CO_AJUSTE "
                       "and T.EMT_TIPO = 'A' where E.CECODEMP = :E"));
    q.setParam(QStringLiteral("E"), empresa.trimmed());
    q.open();
    return !q.isEmpty();
}

Inventariado Inventariar(const PedidoInventario& p)
{
    Inventariado r;
    if (p.tipo == 0) {
        MessageService::warning(PegarNomeModulo(), QStringLiteral("Favor selecionar tipo de inventário."));
        r.resultado = ResultadoInventario::SemTipo;
        return r;
    }
    const TdmEstoque estoque;
    const QDateTime gravacao(DataGravacaoInventario(p.dataInventario), QTime(0, 0));
    for (int i = 0; i < p.linhas.size(); ++i) {
        const LinhaInventario& l = p.linhas.at(i);
        if (l.alterada() && !estoque.PermiteRetroativo(p.empresa, p.divisao, l.PR_REGISTRO, p.tipo, gravacao,
                                                       p.ultimoMovimento)) {
            MessageService::warning(PegarNomeModulo(), kInventarioPosterior);
            r.resultado = ResultadoInventario::DataRecusada;
            r.linhaRecusada = i;
            return r;
        }
    }
    if (!CodigoAjusteEstoque(p.empresa)) {
        MessageService::error(PegarNomeModulo(),
                              QStringLiteral("Código de Ajuste inválido - Configuração Geral"));
        r.resultado = ResultadoInventario::SemAjuste;
        return r;
    }
    if (MessageService::question(QStringLiteral("Aviso"),
                                 QStringLiteral("Confirma a Atualização do Inventário de Produtos?")) !=
        MessageButton::Yes) {
        r.resultado = ResultadoInventario::Desistiu;
        return r;
    }
    try {
        QList<int> produtos;
        for (const LinhaInventario& l : p.linhas)
            if (l.alterada())
                produtos << l.PR_REGISTRO;
        const std::unique_ptr<db::UnitOfWork> unidade = openUnitLockingStock(produtos);
        db::UnitOfWork& work = *unidade;
        r.documento = estoque.NovoDocumento();
        for (const LinhaInventario& l : p.linhas) {
            if (!l.alterada())
                continue;
            Contagem c = contagemDe(p.empresa, p.divisao, l.PR_REGISTRO, p.tipo, p.dataInventario, p.usuario,
                                    l.SALDO_NOVO, l.CUSTO_NOVO, l.QTDE, l.CUSTO_MEDIO);
            c.NF_NUMERO = r.documento;
            c.IT_NUMERO = ++r.alteracoes;
            c.EM_OBSERVACAO = QStringLiteral("Inventário.");
            estoque.LancarInventario(c);
        }
        work.commit();
    } catch (const std::exception&) {
        MessageService::error(PegarNomeModulo(), kFalhaGravacao);
        r = Inventariado{};
        r.resultado = ResultadoInventario::Falhou;
        return r;
    }
    MessageService::show(
        {MessageKind::Warning,
         QStringLiteral("Aviso"),
         QStringLiteral("Inventário finalizado. Foram realizados %1 alterações.").arg(r.alteracoes),
         {MessageButton::Ok},
         MessageButton::Ok});
    r.resultado = ResultadoInventario::Postado;
    return r;
}

bool GravarInventarioIndividual(const PedidoIndividual& p)
{
    // The date and the type are checked before anything is posted, with the
    // list screen's texts.
    QString recusa;
    if (!p.dataInventario.isValid())
        recusa = QStringLiteral("Favor informar a data!");
    else if (p.tipo == 0)
        recusa = QStringLiteral("Favor selecionar tipo de inventário.");
    if (!recusa.isEmpty()) {
        MessageService::warning(PegarNomeModulo(), recusa);
        MessageService::error(PegarNomeModulo(), kFalhaGravacao);
        return false;
    }
    const TdmEstoque estoque;
    try {
        if (!estoque.PermiteRetroativo(p.empresa, p.divisao, p.produto, p.tipo,
                                       QDateTime(DataGravacaoInventario(p.dataInventario), QTime(0, 0)),
                                       p.ultimoMovimento)) {
            MessageService::warning(PegarNomeModulo(), kInventarioPosterior);
            MessageService::error(PegarNomeModulo(), kFalhaGravacao);
            return false;
        }
        const std::unique_ptr<db::UnitOfWork> unidade = openUnitLockingStock({p.produto});
        db::UnitOfWork& work = *unidade;
        Contagem c = contagemDe(p.empresa, p.divisao, p.produto, p.tipo, p.dataInventario, p.usuario,
                                p.novoSaldo, p.novoCusto, p.saldoAtual, p.custoAtual);
        c.NF_NUMERO = estoque.NovoDocumento();
        c.IT_NUMERO = 1;
        c.EM_OBSERVACAO = QStringLiteral("Inventário individual.");
        estoque.LancarInventario(c);
        work.commit();
    } catch (const std::exception&) {
        MessageService::error(PegarNomeModulo(), kFalhaGravacao);
        return false;
    }
    MessageService::information(PegarNomeModulo(), QStringLiteral("Registro incluído."));
    return true;
}

}  // namespace kv::stock
