#include "finance/recurring/FixedRevenues.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/UnitOfWork.h"

namespace kv::finance::recurring {

namespace {

const char* const kMesesColunas[12] = {"IT_JANEIRO",  "IT_FEVEREIRO", "IT_MARCO",    "IT_ABRIL",
                                       "IT_MAIO",     "IT_JUNHO",     "IT_JULHO",    "IT_AGOSTO",
                                       "IT_SETEMBRO", "IT_OUTUBRO",   "IT_NOVEMBRO", "IT_DEZEMBRO"};

QVariant chaveOuNulo(int chave)
{
    return chave > 0 ? QVariant(chave) : QVariant(QMetaType(QMetaType::Int));
}

QVariant dataOuNula(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

QString simNao(bool v)
{
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

void bindItem(db::DataSet& q, int entrada, const FixedRevenues::Item& it)
{
    q.setParam(QStringLiteral("FR_REGISTRO"), entrada);
    q.setParam(QStringLiteral("IT_REGISTRO"), it.registro);
    q.setParam(QStringLiteral("PR_REGISTRO"), it.produto);
    q.setParam(QStringLiteral("IT_DATA_CADASTRO"), dataOuNula(it.cadastro));
    q.setParam(QStringLiteral("IT_DATA_INICIO"), dataOuNula(it.inicio));
    q.setParam(QStringLiteral("IT_DATA_TERMINO"), dataOuNula(it.termino));
    q.setParam(QStringLiteral("IT_MES_BASE"), it.mesBase);
    q.setParam(QStringLiteral("IT_MES_COBRANCA"),
               it.mesCobranca ? QVariant(*it.mesCobranca) : QVariant(QMetaType(QMetaType::Int)));
    q.setParam(QStringLiteral("IT_VENCIMENTO"), it.vencimento);
    q.setParam(QStringLiteral("IT_VALOR"), it.valor);
    q.setParam(QStringLiteral("IT_CONTRATO"), simNao(it.contrato));
    q.setParam(QStringLiteral("IT_DATA_LIMITE"), dataOuNula(it.limite));
    q.setParam(QStringLiteral("VE_REGISTRO1"), chaveOuNulo(it.vendedor1));
    q.setParam(QStringLiteral("VE_REGISTRO2"), chaveOuNulo(it.vendedor2));
    for (int m = 0; m < 12; ++m)
        q.setParam(QString::fromLatin1(kMesesColunas[m]), simNao(it.meses[m]));
    q.setParam(QStringLiteral("IT_ATIVO_INATIVO"), simNao(it.ativo));
    q.setParam(QStringLiteral("IT_EMAIL"), it.email);
    q.setParam(QStringLiteral("IE_REGISTRO"), it.indice);
    q.setParam(QStringLiteral("VE_COMISSAO1"), it.comissao1);
    q.setParam(QStringLiteral("VE_COMISSAO2"), it.comissao2);
    q.setParam(QStringLiteral("IT_COMPLEMENTO"), it.complemento);
}

QString colunasDoItem()
{
    QStringList c{QStringLiteral("FR_REGISTRO"),    QStringLiteral("IT_REGISTRO"),
                  QStringLiteral("PR_REGISTRO"),    QStringLiteral("IT_DATA_CADASTRO"),
                  QStringLiteral("IT_DATA_INICIO"), QStringLiteral("IT_DATA_TERMINO"),
                  QStringLiteral("IT_MES_BASE"),    QStringLiteral("IT_MES_COBRANCA"),
                  QStringLiteral("IT_VENCIMENTO"),  QStringLiteral("IT_VALOR"),
                  QStringLiteral("IT_CONTRATO"),    QStringLiteral("IT_DATA_LIMITE"),
                  QStringLiteral("VE_REGISTRO1"),   QStringLiteral("VE_REGISTRO2")};
    for (const char* m : kMesesColunas)
        c << QString::fromLatin1(m);
    c << QStringLiteral("IT_ATIVO_INATIVO") << QStringLiteral("IT_EMAIL") << QStringLiteral("IE_REGISTRO")
      << QStringLiteral("VE_COMISSAO1") << QStringLiteral("VE_COMISSAO2") << QStringLiteral("IT_COMPLEMENTO");
    return c.join(QStringLiteral(", "));
}

int umInteiro(const QString& sql, int chave)
{
    db::DataSet q(sql);
    q.setParam(QStringLiteral("Chave"), chave);
    q.open();
    return q.isEmpty() ? 0 : int(q.field(0).asInteger());
}

}  // namespace

int FixedRevenues::entradaDoCliente(int cliente)
{
    db::DataSet q(QStringLiteral(
        "select FR_REGISTRO from FIXOS_RECEITAS where CFCODIGO = :Cliente and CECODEMP = :Empresa"));
    q.setParam(QStringLiteral("Cliente"), cliente);
    q.setParam(QStringLiteral("Empresa"), configuracaoEmpresa().CECODEMP);
    q.open();
    return q.isEmpty() ? 0 : int(q.field(0).asInteger());
}

int FixedRevenues::gravar(Entrada& entrada)
{
    db::UnitOfWork work;
    int registro = entrada.registro;
    if (registro <= 0) {
        db::DataSet numero(QStringLiteral("select gen_id(GEN_FIXOS_RECEITAS, 1) from RDB$DATABASE"));
        numero.open();
        registro = int(numero.field(0).asInteger());
    }
    db::DataSet entry(
        entrada.registro > 0
            ? QStringLiteral("update FIXOS_RECEITAS set CFCODIGO = :Cliente, CECODEMP = :Empresa, "
                             "RE_REGISTRO = :Receita, OD_REGISTRO = :Operacao where FR_REGISTRO = "
                             ":Registro")
            : QStringLiteral("insert into FIXOS_RECEITAS (FR_REGISTRO, CFCODIGO, CECODEMP, "
                             "RE_REGISTRO, OD_REGISTRO) values (:Registro, :Cliente, :Empresa, "
                             ":Receita, :Operacao)"));
    entry.setParam(QStringLiteral("Registro"), registro);
    entry.setParam(QStringLiteral("Cliente"), entrada.cliente);
    entry.setParam(QStringLiteral("Empresa"), configuracaoEmpresa().CECODEMP);
    entry.setParam(QStringLiteral("Receita"), chaveOuNulo(entrada.receita));
    entry.setParam(QStringLiteral("Operacao"), chaveOuNulo(entrada.operacao));
    entry.execSql();

    for (int excluido : entrada.itensExcluidos) {
        db::DataSet del(QStringLiteral(
            "delete from FIXOS_RECEITAS_ITENS where FR_REGISTRO = :Registro and IT_REGISTRO = :Item"));
        del.setParam(QStringLiteral("Registro"), registro);
        del.setParam(QStringLiteral("Item"), excluido);
        del.execSql();
    }
    const int proximo =
        umInteiro(QStringLiteral("select coalesce(max(IT_REGISTRO), 0) from FIXOS_RECEITAS_ITENS "
                                 "where FR_REGISTRO = :Chave"),
                  registro);
    const QString colunas = colunasDoItem();
    QStringList parametros;
    for (const QString& c : colunas.split(QStringLiteral(", ")))
        parametros << QLatin1Char(':') + c;
    QList<Item> itens = entrada.itens;
    for (int posicao = 0; posicao < itens.size(); ++posicao) {
        Item& it = itens[posicao];
        const bool novo = it.registro <= 0;
        // The entry's highest number plus the rows listed before the new
        // one: unique within the entry, though numbers may skip.
        if (novo)
            it.registro = proximo + posicao + 1;
        QString sql;
        if (novo) {
            sql = QStringLiteral("insert into FIXOS_RECEITAS_ITENS (%1) values (%2)")
                      .arg(colunas, parametros.join(QStringLiteral(", ")));
        } else {
            QStringList sets;
            for (const QString& c : colunas.split(QStringLiteral(", ")))
                if (c != QLatin1String("FR_REGISTRO") && c != QLatin1String("IT_REGISTRO"))
                    sets << c + QStringLiteral(" = :") + c;
            sql = QStringLiteral("update FIXOS_RECEITAS_ITENS set %1 where FR_REGISTRO = :FR_REGISTRO and "
                                 "IT_REGISTRO = :IT_REGISTRO")
                      .arg(sets.join(QStringLiteral(", ")));
        }
        db::DataSet q(sql);
        bindItem(q, registro, it);
        q.execSql();
    }
    work.commit();
    entrada.registro = registro;
    entrada.itens = itens;
    return registro;
}

void FixedRevenues::excluir(int registro)
{
    db::UnitOfWork work;
    for (const char* sql : {"delete from FIXOS_RECEITAS_ITENS where FR_REGISTRO = :Registro",
                            "delete from FIXOS_RECEITAS where FR_REGISTRO = :Registro"}) {
        db::DataSet del(QString::fromLatin1(sql));
        del.setParam(QStringLiteral("Registro"), registro);
        del.execSql();
    }
    work.commit();
}

}  // namespace kv::finance::recurring
