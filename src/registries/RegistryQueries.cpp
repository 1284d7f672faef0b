/*
 * Builds the data sets behind the registry forms. Each criarQu function hands its select, table,
 * columns and key to criarConsultaCadastro(), which makes the audited query, and then gives it a
 * name; none of them opens it, so the parameters :Data1 and :Data2 are still to be set by the
 * caller. The column lists decide what is written: with "select *" a column missing from the list
 * is read but not saved. The pesquisa functions return only SQL text and parameter values, and
 * siglasEstados() reads its list at once.
 */
#include "registries/RegistryQueries.h"

#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Statement.h"
#include "ui/RegistryTableQuery.h"
#include "ui/TKvQuery.h"

#include <QSqlQuery>

#include <exception>

namespace kv::registries {

namespace {

// Both ends are included, and `largura` pads the number with zeros: ("FO_PARCELA", 1, 10, 2) gives
// FO_PARCELA01 to FO_PARCELA10, while ("CR_LINHA", 1, 5) gives CR_LINHA1 to CR_LINHA5. The names
// must match the table's columns exactly, so the width matters. A range with de above ate gives an
// empty list.
QStringList numeradas(const QString& prefixo, int de, int ate, int largura = 0)
{
    QStringList nomes;
    for (int i = de; i <= ate; ++i)
        nomes << prefixo + QStringLiteral("%1").arg(i, largura, 10, QLatin1Char('0'));
    return nomes;
}

}  // namespace

db::DataSet* criarConsultaCadastro(QObject* parent, const QString& select, const QString& tabela,
                                   const QStringList& colunas, const QString& chave)
{
    // The registries' main queries are audited: each change is logged, in the
    // save's own transaction, under the row's key.
    ui::TKvQuery* q = ui::consultaDeCadastro(parent, select, tabela, colunas, chave);
    // Set while the pointer is still a TKvQuery, since callers receive it as a plain DataSet. A
    // registry query built without this function would not get the flag from here.
    q->Log = true;
    return q;
}

db::DataSet* criarQuCodMun(QObject* parent)
{
    auto* q = criarConsultaCadastro(
        parent, QStringLiteral("select * from CODMUN\nwhere MU_CODIGOMUNICIPIO = :Data1"),
        QStringLiteral("CODMUN"), {QStringLiteral("MU_CODIGOMUNICIPIO"), QStringLiteral("MU_DESCRICAO")},
        QStringLiteral("MU_CODIGOMUNICIPIO"));
    // The object name lets the query be found among the parent's children, as QObject::findChild
    // does, so renaming it can break a lookup by name. The same holds for the other queries below.
    q->setObjectName(QStringLiteral("QuCodMun"));
    return q;
}

QString pesquisaCodMunSql()
{
    // Ends inside the where clause, with no order by, because pesquisaCodMunCidadeSql() appends a
    // further condition to it.
    return QStringLiteral("Select * from CODMUN Where MU_CODIGOMUNICIPIO>100");
}

QString pesquisaCodMunCidadeSql()
{
    // The leading space keeps the condition apart from the 100 before it. The name :Cidade has to
    // match the key in pesquisaCodMunParametros().
    return pesquisaCodMunSql() + QStringLiteral(" and mu_descricao like :Cidade");
}

QVariantMap pesquisaCodMunParametros(const QString& cidade)
{
    // Typing " campinas " gives %CAMPINAS%, which finds the word anywhere in the name. Only the
    // typed text is put in capitals, not the column, so unless the collation ignores case the
    // match relies on names stored in capitals. An empty city gives %%, which matches every name
    // that is not null.
    return {{QStringLiteral("Cidade"), QLatin1Char('%') + cidade.trimmed().toUpper() + QLatin1Char('%')}};
}

QStringList colunasFormaPagto()
{
    QStringList c{QStringLiteral("FO_REGISTRO"),
                  QStringLiteral("FO_CODIGO"),
                  QStringLiteral("FO_DESCRICAO"),
                  QStringLiteral("FO_REDUZIDA"),
                  QStringLiteral("FO_QTDPARCELAS"),
                  QStringLiteral("FO_TTDIAS"),
                  QStringLiteral("FO_INTERVALODIAS"),
                  QStringLiteral("FO_INICIO"),
                  QStringLiteral("FO_RECSABADO"),
                  QStringLiteral("FO_RECDOMINGO"),
                  QStringLiteral("FO_RECFERIADO"),
                  QStringLiteral("FO_DESSABADO"),
                  QStringLiteral("FO_DESDOMINGO"),
                  QStringLiteral("FO_DESFERIADO"),
                  QStringLiteral("FO_INTERVALOSALTERNADOS")};
    // These instalment columns carry two digits, so the tenth is FO_PARCELA10 and the first
    // FO_PARCELA01, not FO_PARCELA1.
    c << numeradas(QStringLiteral("FO_PARCELA"), 1, 10, 2) << QStringLiteral("TIPO")
      << QStringLiteral("FO_NFE_TPAG");
    return c;
}

db::DataSet* criarQuFoPagto(QObject* parent)
{
    auto* q = criarConsultaCadastro(
        parent, QStringLiteral("select * from formaPagto\nwhere Fo_Registro = :Data1"),
        QStringLiteral("FORMAPAGTO"), colunasFormaPagto(), QStringLiteral("FO_REGISTRO"));
    q->setObjectName(QStringLiteral("QuFoPagto"));
    return q;
}

db::DataSet* criarQuTransp(QObject* parent)
{
    // TR_REGISTRO is listed along with the rest, so the insert writes the key too and it needs a
    // value by then.
    const QStringList colunas{QStringLiteral("TR_REGISTRO"),    QStringLiteral("TR_CODIGO"),
                              QStringLiteral("TR_NOME"),        QStringLiteral("TR_CNPJ"),
                              QStringLiteral("TR_CPF"),         QStringLiteral("TR_INSCEST"),
                              QStringLiteral("TR_ENDERECO"),    QStringLiteral("TR_NUMERO"),
                              QStringLiteral("TR_COMPLEMENTO"), QStringLiteral("TR_BAIRRO"),
                              QStringLiteral("TR_CEP"),         QStringLiteral("TR_CIDADE"),
                              QStringLiteral("TR_ESTADO"),      QStringLiteral("TR_FONE"),
                              QStringLiteral("TR_PLACA"),       QStringLiteral("TR_PLACAMUNICIPIO"),
                              QStringLiteral("TR_PLACAUF"),     QStringLiteral("TR_DDD"),
                              QStringLiteral("TR_FAX"),         QStringLiteral("TT_REGISTRO")};
    // :Data1 takes the carrier's code, not its key: the row is read by Tr_Codigo, but modified and
    // deleted by TR_REGISTRO. Passing the registro here would read another row or none.
    auto* q = criarConsultaCadastro(
        parent, QStringLiteral("select * from transportadora\nwhere Tr_Codigo = :Data1\norder by tr_codigo"),
        QStringLiteral("TRANSPORTADORA"), colunas, QStringLiteral("TR_REGISTRO"));
    q->setObjectName(QStringLiteral("QuTransp"));
    return q;
}

db::DataSet* criarQuAtividades(QObject* parent)
{
    // Here the code is itself the key, so one column serves both to read the row and to match it
    // on saving. A changed code is still saved to the right row, because the match uses the old
    // value.
    auto* q = criarConsultaCadastro(
        parent, QStringLiteral("Select * from atividade\nwhere At_codigo = :Data1"),
        QStringLiteral("ATIVIDADE"),
        {QStringLiteral("AT_CODIGO"), QStringLiteral("AT_DESCRICAO"), QStringLiteral("AT_CONCESSIONARIA")},
        QStringLiteral("AT_CODIGO"));
    q->setObjectName(QStringLiteral("QuAtividades"));
    return q;
}

db::DataSet* criarQuGrupoProduto(QObject* parent)
{
    // Takes two parameters: the company in :Data1 and the group's code in :Data2. The code is
    // looked up within the company, while saving matches GR_REGISTRO alone.
    auto* q = criarConsultaCadastro(
        parent,
        QStringLiteral(
            "select * from grupoproduto\nwhere cecodemp=:Data1 and Gr_Codigo = :Data2\nOrder by gr_codigo"),
        QStringLiteral("GRUPOPRODUTO"),
        {QStringLiteral("GR_REGISTRO"), QStringLiteral("CECODEMP"), QStringLiteral("GR_CODIGO"),
         QStringLiteral("GR_DESCRICAO"), QStringLiteral("GR_CODGRUPO")},
        QStringLiteral("GR_REGISTRO"));
    q->setObjectName(QStringLiteral("QuGrupoProduto"));
    return q;
}

db::DataSet* criarQuCarimbos(QObject* parent)
{
    QStringList colunas{QStringLiteral("CR_REGISTRO"), QStringLiteral("CR_TITULO")};
    // Five text lines without padding, CR_LINHA1 to CR_LINHA5.
    colunas << numeradas(QStringLiteral("CR_LINHA"), 1, 5);
    auto* q =
        criarConsultaCadastro(parent, QStringLiteral("select * from CarimbosNF\nwhere cr_registro = :data1"),
                              QStringLiteral("CARIMBOSNF"), colunas, QStringLiteral("CR_REGISTRO"));
    q->setObjectName(QStringLiteral("QuCarimbos"));
    return q;
}

db::DataSet* criarQuOBSPadrao(QObject* parent)
{
    QStringList colunas{QStringLiteral("OBS_REGISTRO"), QStringLiteral("OBS_TITULO")};
    // Gives OBS1 to OBS10 without padding, unlike the instalments of colunasFormaPagto().
    // OBS_REGISTRO and OBS_TITULO are not part of the run and are listed by hand.
    colunas << numeradas(QStringLiteral("OBS"), 1, 10);
    auto* q = criarConsultaCadastro(
        parent, QStringLiteral("select * from Observacao_Padrao\nwhere OBS_Registro = :Data1"),
        QStringLiteral("OBSERVACAO_PADRAO"), colunas, QStringLiteral("OBS_REGISTRO"));
    q->setObjectName(QStringLiteral("QuOBSPadrao"));
    return q;
}

db::DataSet* criarQuOPestoque(QObject* parent)
{
    auto* q = criarConsultaCadastro(
        parent, QStringLiteral("Select * from OPEstoque\nWhere OS_Registro = :Data1 "),
        QStringLiteral("OPESTOQUE"),
        {QStringLiteral("OS_REGISTRO"), QStringLiteral("OS_CODIGO"), QStringLiteral("OS_DESCRICAO")},
        QStringLiteral("OS_REGISTRO"));
    q->setObjectName(QStringLiteral("QuOPestoque"));
    return q;
}

namespace {

// Splits a list of names at the spaces. Empty parts are skipped, so a doubled space does no harm,
// but adjacent literals need a space at the join: without it the last name of one and the first of
// the next become a single column.
QStringList lista(const char* nomes)
{
    return QString::fromLatin1(nomes).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

}  // namespace

db::DataSet* criarQuCompradores(QObject* parent)
{
    // Unlike criarQuGrupoProduto(), :Data2 is the key Co_Registro here and not the code.
    auto* q = criarConsultaCadastro(
        parent,
        QStringLiteral(
            "select * from compradores\nwhere cecodemp=:Data1 and Co_Registro = :Data2\nOrder by co_codigo"),
        QStringLiteral("COMPRADORES"),
        lista(
            "CO_REGISTRO CECODEMP CO_CODIGO CO_DESCRICAO CO_CNPJ CO_CPF CO_ENDERECO CO_NUMERO CO_COMPLEMENTO "
            "CO_BAIRRO CO_CIDADE CO_UF CO_CEP CO_FONE CO_GERENCIA EMAIL"),
        QStringLiteral("CO_REGISTRO"));
    q->setObjectName(QStringLiteral("QuCompradores"));
    return q;
}

db::DataSet* criarQuOpSaida(QObject* parent)
{
    // The key is left to the database's trigger on insert.
    auto* q = criarConsultaCadastro(
        parent, QStringLiteral("Select * from OpSaida\nwhere cecodemp = :Data1 and Od_Registro = :Data2"),
        QStringLiteral("OpSaida"),
        lista(
            "CECODEMP OD_CODIGO OD_DESCRICAO NO_REGISTRO NO_REGISTRO1 NO_REGISTRO2 NO_REGISTRO3 DE_REGISTRO "
            "RTC_CODIGO RTI_CODIGO OE_ALTERA_VALOR_COMPRA OD_INTEGRA OD_INTEGRANANOTA RE_REGISTRO "
            "TP_REGISTRO "
            "CT_REGISTRO CR_REGISTRO CR_REGISTRO_2 OD_SEQCARIMBO1 OD_SEQCARIMBO2 DV_REGISTRO EMT_REGISTRO "
            "OS_REGISTRO OD_USO_CONSUMO US_REGISTRO"),
        QStringLiteral("OD_REGISTRO"));
    q->setObjectName(QStringLiteral("QuOpSaida"));
    return q;
}

db::DataSet* criarQuOpEntrada(QObject* parent)
{
    // As in criarQuOpSaida(), the key is absent from the column list, so the insert does not write
    // OE_REGISTRO; the key only matches the row on modify and delete. Adding it to the list would
    // make the insert send whatever value the field holds.
    auto* q = criarConsultaCadastro(
        parent,
        QStringLiteral(
            "select * from OpEntrada\nwhere cecodemp = :Data1 and oe_registro = :data2\norder by OE_Codigo"),
        QStringLiteral("OPEntrada"),
        lista(
            "CECODEMP OE_CODIGO OE_DESCRICAO NO_REGISTRO NO_REGISTRO1 NO_REGISTRO2 NO_REGISTRO3 DE_REGISTRO "
            "DS_REGISTRO TP_REGISTRO CT_REGISTRO OE_INTEGRA OE_ALTERA_VALOR_COMPRA DV_REGISTRO EMT_REGISTRO "
            "OS_REGISTRO OE_COMPRASFIN"),
        QStringLiteral("OE_REGISTRO"));
    q->setObjectName(QStringLiteral("QuOpEntrada"));
    return q;
}

QStringList siglasEstados()
{
    // The empty item goes in before the try, so the list has at least that item even when the
    // connection or the statement fails.
    QStringList ufs{QString()};
    try {
        // The abbreviations are trimmed below so that padding from a fixed-width column does not
        // end up in the items.
        QSqlQuery q =
            db::executeStatement(db::connection(), QStringLiteral("select UF_UF from UF order by UF_UF"));
        while (db::nextRow(q))
            ufs << q.value(0).toString().trimmed();
    } catch (const std::exception&) {
        // Only the empty item: the state is typed.
    }
    return ufs;
}

}  // namespace kv::registries
