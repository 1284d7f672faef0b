#include "finance/bank/MovementsByCode.h"

#include "finance/bank/BankSql.h"
#include "db/Statement.h"

#include <QSqlQuery>
#include <QVariantMap>

namespace kv::finance::bank {

namespace {

QString tresDigitos(const QString& parte)
{
    const QString t = parte.trimmed();
    return t.isEmpty() ? QStringLiteral("000") : t.rightJustified(3, QLatin1Char('0'));
}

}  // namespace

QDate MovementsByCode::inicioDe(const Pedido& p)
{
    const QDate hoje = QDate::currentDate();
    return p.inicio.isValid() ? p.inicio : QDate(hoje.year(), hoje.month(), 1);
}

QDate MovementsByCode::fimDe(const Pedido& p)
{
    return p.fim.isValid() ? p.fim : QDate::currentDate();
}

MovementsByCode::Data MovementsByCode::aoEscolherMovimentos(Movimentos m, Data atual)
{
    return m == Movimentos::Pendentes ? Data::Lancamento : atual;
}

MovementsByCode::Movimentos MovementsByCode::aoEscolherData(Data d, Movimentos atual)
{
    return d == Data::Pagamento ? Movimentos::Todas : atual;
}

QString MovementsByCode::normalizarCodigo(const QString& texto)
{
    // Characters 1 to 3 are the group and 5 to 7 the item, as the mask "999.999" places them.
    const int ponto = texto.indexOf(QLatin1Char('.'));
    const QString grupo = ponto >= 0 ? texto.left(ponto) : texto.left(3);
    const QString item = ponto >= 0 ? texto.mid(ponto + 1, 3) : texto.mid(4, 3);
    return tresDigitos(grupo) + QLatin1Char('.') + tresDigitos(item);
}

std::optional<MovementsByCode::Codigo> MovementsByCode::procurarCodigo(Grupo grupo, const QString& codigo)
{
    if (codigo == QLatin1String("000.000"))
        return std::nullopt;
    const bool despesa = grupo == Grupo::Despesa;
    QString seis = codigo;
    seis.remove(QLatin1Char('.'));
    QSqlQuery q = consultar(despesa ? QStringLiteral("select DS_REGISTRO, DS_DESC1 from SP_VW_DESPESAS "
                                                     "where DESPESA = :CODIGO")
                                    : QStringLiteral("select RE_REGISTRO, RE_DESC1 from SP_VW_RECEITAS "
                                                     "where RECEITA = :CODIGO"),
                            {{QStringLiteral("CODIGO"), seis}});
    if (!db::nextRow(q))
        return std::nullopt;
    return Codigo{q.value(0).toInt(), q.value(1).toString().trimmed()};
}

std::optional<QString> MovementsByCode::codigoDoRegistro(Grupo grupo, int registro)
{
    QSqlQuery q =
        consultar(grupo == Grupo::Despesa
                      ? QStringLiteral("select DS_COD1, DS_COD2 from DESPESAS where DS_REGISTRO = :CHAVE")
                      : QStringLiteral("select RE_COD1, RE_COD2 from RECEITAS where RE_REGISTRO = :CHAVE"),
                  {{QStringLiteral("CHAVE"), registro}});
    if (!db::nextRow(q))
        return std::nullopt;
    return tresDigitos(q.value(0).toString()) + QLatin1Char('.') + tresDigitos(q.value(1).toString());
}

std::optional<MovementsByCode::Empresa> MovementsByCode::empresa(const QString& codigo)
{
    const QString c = codigo.trimmed().rightJustified(4, QLatin1Char('0'));
    QSqlQuery q =
        consultar(QStringLiteral("select EM_FANTASIA, EM_RAZAO from EMPRESAS where CECODEMP = :EMPRESA"),
                  {{QStringLiteral("EMPRESA"), c}});
    if (codigo.trimmed().isEmpty() || !db::nextRow(q))
        return std::nullopt;
    return Empresa{c, q.value(0).toString().trimmed(), q.value(1).toString().trimmed()};
}

QString MovementsByCode::textoFiltro(const Pedido& p)
{
    QString t;
    if (p.conta != 0 || !p.contaTexto.trimmed().isEmpty())
        t += QStringLiteral("Conta: ") + p.contaTexto.trimmed() + QLatin1Char(' ');
    if (p.codigo != 0)
        t += (p.grupo == Grupo::Despesa ? QStringLiteral("Despesa: ") : QStringLiteral("Receita: ")) +
             p.codigoTexto + QLatin1Char(' ');
    if (p.movimentos == Movimentos::Pendentes)
        t += QStringLiteral("Lançamentos Pendentes ");
    else if (p.movimentos == Movimentos::Baixadas)
        t += QStringLiteral("Lançamentos Baixados ");
    return t;
}

QList<MovementsByCode::Linha> MovementsByCode::linhas(const Pedido& p)
{
    const QString empresa =
        p.empresa.trimmed().isEmpty() ? QString() : p.empresa.trimmed().rightJustified(4, QLatin1Char('0'));
    if (!empresa.isEmpty() && !empresaDoUsuario(empresa))
        throw EmpresaRecusada("Empresa não permitida para o usuário.");

    const bool despesa = p.grupo == Grupo::Despesa;
    const QString tabela = despesa ? QStringLiteral("DESPESAS") : QStringLiteral("RECEITAS");
    const QString pre = despesa ? QStringLiteral("DS") : QStringLiteral("RE");
    const QString codigo =
        QStringLiteral("case when X.%1_REGISTRO is null then '' else lpad(X.%1_COD1, 3, '0') || '.' || "
                       "lpad(X.%1_COD2, 3, '0') end")
            .arg(pre);
    QVariantMap v{{QStringLiteral("INICIO"), inicioDe(p)},
                  {QStringLiteral("FIM"), fimDe(p)},
                  {QStringLiteral("EMPRESA"), empresa},
                  {QStringLiteral("CONTA"), p.conta},
                  {QStringLiteral("CODIGO"), p.codigo}};
    QStringList condicoes{p.data == Data::Lancamento
                              ? QStringLiteral("M.MB_DATALACTO between :INICIO and :FIM")
                              : QStringLiteral("M.MB_DATAEFETIVA between :INICIO and :FIM")};
    if (!empresa.isEmpty()) {
        condicoes << QStringLiteral("C.CECODEMP = :EMPRESA");
    } else {
        const QString empresas = condicaoEmpresasDoUsuario(QStringLiteral("C.CECODEMP"), v);
        if (!empresas.isEmpty())
            condicoes << empresas;
    }
    if (p.conta != 0 || !p.contaTexto.trimmed().isEmpty())
        condicoes << QStringLiteral("M.CT_REGISTRO = :CONTA");
    if (p.codigo != 0)
        condicoes << QStringLiteral("M.%1_REGISTRO = :CODIGO").arg(pre);
    if (p.movimentos == Movimentos::Pendentes)
        condicoes << QStringLiteral("M.MB_EFETIVADO <> 'S'");
    else if (p.movimentos == Movimentos::Baixadas)
        condicoes << QStringLiteral("M.MB_EFETIVADO = 'S'");

    const QString origem =
        QStringLiteral(" from BANCOMOV M left join CONTAS C on C.CT_REGISTRO = M.CT_REGISTRO "
                       "left join %1 X on X.%2_REGISTRO = M.%2_REGISTRO where ")
            .arg(tabela, pre) +
        condicoes.join(QStringLiteral(" and "));
    QString sql;
    if (p.tipo == Tipo::Analitico) {
        sql = QStringLiteral(
                  "select %1, X.%2_DESC1, X.%2_COD1, M.MB_DOCUMENTO, M.MB_DATALACTO, M.MB_HISTORICO, "
                  "M.MB_VALOR")
                  .arg(codigo, pre) +
              origem + QStringLiteral(" order by 1, M.MB_DATALACTO, M.MB_DOCUMENTO, M.MB_REGISTRO");
    } else {
        sql = QStringLiteral("select %1, X.%2_DESC1, X.%2_COD1, '0', cast('2000-01-01' as date), '0', "
                             "sum(M.MB_VALOR)")
                  .arg(codigo, pre) +
              origem + QStringLiteral(" group by 1, 2, 3 order by 1");
    }
    QSqlQuery q = consultar(sql, v);
    QList<Linha> r;
    while (db::nextRow(q))
        r.append({q.value(0).toString(), q.value(1).toString().trimmed(), q.value(2).toInt(),
                  q.value(3).toString().trimmed(), q.value(4).toDate(), q.value(5).toString().trimmed(),
                  q.value(6).isNull() ? Decimal() : Decimal::fromString(q.value(6).toString())});
    return r;
}

}  // namespace kv::finance::bank
