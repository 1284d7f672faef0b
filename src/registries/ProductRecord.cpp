/*
 * Builds the three cached-update data sets of a product and writes them together. gravar passes
 * ui::RegistryRecord::gravar a callback, so prepararGravacao works in the same transaction as the
 * product row. The key settled there ties the three sets together: it is put in the product, in
 * each description line and in each grid row. The description and grid keep their changes pending
 * until concluirGravacao runs after a successful save.
 */
#include "registries/ProductRecord.h"

#include "common/Formatting.h"
#include "db/DataSet.h"
#include "db/Transaction.h"
#include "registries/RegistryQueries.h"
#include "ui/RegistryRecord.h"
#include "ui/TKvQuery.h"

namespace kv::registries {

namespace {

// The column names criarQuProdutos hands over with the table and its key. A field that
// novoProduto, resolverSituacoesCompra or prepararGravacao fills has to be among them, as PR_TIPO,
// CECODEMP and ICM_REGISTRO are.
const char* const kColunasProduto[] = {
    "PR_REGISTRO",
    "CECODEMP",
    "PR_DTACADASTRO",
    "PR_CODIGO",
    "PR_DIGITO",
    "PR_BARRAS",
    "PR_EAN",
    "GR_REGISTRO",
    "PR_DESCRICAO",
    "PR_COMPL_DESCR",
    "PR_TIPOPRODUTO",
    "PR_SITUACAO",
    "PR_DATINA",
    "PR_MOV_ESTOQUE",
    "PR_MINIMO",
    "PR_MAXIMO",
    "PR_PONTOPEDIDO",
    "PR_PESO",
    "PR_PESOEMBALAGEM",
    "PR_QTDEMBALAGEM",
    "DS_REGISTRO",
    "RE_REGISTRO",
    "CTACONTABIL",
    "CENTROCUSTO",
    "PR_LOCALIZACAO",
    "PR_UNDVENDA",
    "PR_TIPOVENDA",
    "PR_CHAVE01",
    "PR_CHAVE02",
    "PR_CHAVE03",
    "PR_CLASSFISCALR",
    "PR_CLASSFISCAL",
    "PR_CONTROLESERIE",
    "PR_LISTPRE",
    "PR_SALDONEG",
    "PR_CODFABRICANTE",
    "PR_REDUCAOICMS",
    "PR_ALQICMSSUB",
    "PR_ALQMARGEM",
    "PR_LUCROSUBTRIB",
    "PR_VLRVENDA",
    "PR_QTDMINCOMP",
    "PR_UNDCOMPRA",
    "PR_IMPDESCTEC",
    "PR_TIPO",
    "ICM_REGISTRO",
    "PR_ENT_CEST",
    "PR_ALIQICMSCOMP",
    "IPI_REGISTRO",
    "PR_ENT_ENQUADRAMENTOIPI",
    "PR_ALIQIPICOMP",
    "RTP_ENT_CODIGO_PIS",
    "PR_ENT_PIS_PERC",
    "RTP_ENT_CODIGO_COFINS",
    "PR_ENT_COFINS_PERC",
    "RTC_CODIGO",
    "PR_SAI_CEST",
    "PR_ALQICMS",
    "RTI_CODIGO",
    "PR_SAI_ENQUADRAMENTOIPI",
    "PR_ALQIPI",
    "RTP_SAI_CODIGO_PIS",
    "PR_ALQPISPASEP",
    "RTP_SAI_CODIGO_COFINS",
    "PR_ALQCOFINS",
    "PR_PISRETIDOFONTE",
    "PR_IMPCOMPDESC",
    "DE_REGISTRO",
    "PR_CODSERVICO",
    "PR_ALQISS",
    "PR_ISSRETIDOFONTE",
    "PR_ALQINSS",
    "PR_INSSRETIDOFONTE",
    "PR_ALQIRRF",
    "PR_IRRFRETIDOFONTE",
    "PR_COFINSRETIDOFONTE",
    "PR_CONTSOCIALRETIDOFONTE",
    "VLROPERCRED",
    "VLROPERDEB",
    "VLROPERHIS",
};

QStringList colunasProdutos()
{
    QStringList c;
    for (const char* n : kColunasProduto)
        c << QString::fromLatin1(n);
    return c;
}

}  // namespace

db::DataSet* ProductRecord::criarQuProdutos(QObject* parent)
{
    auto* q = criarConsultaCadastro(
        parent, QStringLiteral("select * from produtos  where cecodemp = :Data1 Order by PR_Registro "),
        QStringLiteral("PRODUTOS"), colunasProdutos(), QStringLiteral("PR_REGISTRO"));
    q->setObjectName(QStringLiteral("QuProdutos"));
    return q;
}

void ProductRecord::abrirProdutos(db::DataSet& produtos, const QString& empresa, int registro)
{
    // Closed and stripped of parameters first, because the two statements below differ in theirs:
    // a Data2 left from an earlier single-product opening has no place in the company-wide one.
    produtos.close();
    produtos.clearParams();
    // Zero or a negative key means no particular product, so the whole company is listed.
    if (registro <= 0) {
        produtos.setSql(
            QStringLiteral("select * from produtos  where cecodemp = :Data1 Order by PR_Registro "));
    } else {
        produtos.setSql(QStringLiteral(
            "select * from produtos where cecodemp = :Data1 and pr_registro = :Data2 Order by PR_Registro "));
        produtos.setParam(QStringLiteral("Data2"), registro);
    }
    // Both statements filter by company, so a key that belongs to another company opens an empty
    // set.
    produtos.setParam(QStringLiteral("Data1"), empresa);
    produtos.open();
}

db::DataSet* ProductRecord::criarQuPrdDescricao(QObject* parent)
{
    // The description lines and the grid items are part of the product:
    // their changes are audited like the product row's.
    auto* q = new ui::TKvQuery(parent);
    q->Log = true;
    q->PrimaryKeys = QStringList{QStringLiteral("PD_REGISTRO")};
    q->setObjectName(QStringLiteral("QuPrdDescricao"));
    q->setSql(
        QStringLiteral("Select * from PrdDescricao\nWhere PR_Registro = :PR_Registro\nOrder By PD_Registro"));
    // Posted rows stay in memory until applyUpdates sends them, which lets prepararGravacao choose
    // the transaction they go in.
    q->setCachedUpdates(true);
    // PD_REGISTRO is not among the inserted columns, so the database has to supply it; the reading
    // order and the update and delete conditions depend on it.
    q->setInsertSql(QStringLiteral(
        "insert into PRDDESCRICAO (PR_REGISTRO, PD_DESCRICAO) values (:PR_REGISTRO, :PD_DESCRICAO)"));
    q->setModifySql(QStringLiteral("update PRDDESCRICAO set PR_REGISTRO = :PR_REGISTRO, PD_DESCRICAO = "
                                   ":PD_DESCRICAO where PD_REGISTRO = :OLD_PD_REGISTRO"));
    q->setDeleteSql(QStringLiteral("delete from PRDDESCRICAO where PD_REGISTRO = :OLD_PD_REGISTRO"));
    return q;
}

db::DataSet* ProductRecord::criarQuProdutoGrade(QObject* parent)
{
    auto* q = new ui::TKvQuery(parent);
    q->Log = true;
    q->PrimaryKeys = QStringList{QStringLiteral("PR_REGISTRO")};
    q->setObjectName(QStringLiteral("quProdutoGrade"));
    // Data1 is the product's key here, not the company as in QuProdutos.
    q->setSql(QStringLiteral("select * from produto_grade\nwhere pr_registro = :Data1\norder by gr_numero"));
    q->setCachedUpdates(true);
    q->setInsertSql(
        QStringLiteral("insert into PRODUTO_GRADE (PR_REGISTRO, GR_NUMERO, GR_PRODUTO, GR_QUANTIDADE) "
                       "values (:PR_REGISTRO, :GR_NUMERO, :GR_PRODUTO, :GR_QUANTIDADE)"));
    // The item is found by its own GR_REGISTRO, so its product key and number can both change in
    // an update.
    q->setModifySql(
        QStringLiteral("update PRODUTO_GRADE set PR_REGISTRO = :PR_REGISTRO, GR_NUMERO = :GR_NUMERO, "
                       "GR_PRODUTO = :GR_PRODUTO, GR_QUANTIDADE = :GR_QUANTIDADE "
                       "where GR_REGISTRO = :OLD_GR_REGISTRO"));
    q->setDeleteSql(QStringLiteral("delete from PRODUTO_GRADE where GR_REGISTRO = :OLD_GR_REGISTRO"));
    return q;
}

int ProductRecord::proximoItemGrade(const db::DataSet& grade)
{
    // Three rows give 4; an open but empty grid and a closed one both give 1.
    return grade.isOpen() ? grade.recordCount() + 1 : 1;
}

void ProductRecord::prepararGravacao(db::DataSet& produto, db::DataSet& descricao, db::DataSet& grade,
                                     const QStringList& linhas, ProductRules::SituacoesCompra& situacoes,
                                     db::Transaction& t)
{
    // A row still being typed is posted first, so that the loop and applyUpdates below include it.
    if (grade.isOpen() && grade.isEditing())
        grade.post();
    // Resolved before the key is drawn and before the description and grid are applied, so a
    // refused situation stops the save with none of that done.
    if (const auto falha = ProductRules::resolverSituacoesCompra(produto, situacoes))
        throw SituacaoInvalida(*falha);
    // Right for an edited product; on insert it is replaced below by the key drawn from the
    // generator.
    int registro = produto.value(QStringLiteral("PR_REGISTRO")).toInt();
    if (produto.state() == db::DataSet::State::Insert) {
        const QString codigo = produto.value(QStringLiteral("PR_CODIGO")).toString().trimmed();
        // novoProduto only proposes a code without reserving it, so it is tested again at save
        // time. If it is taken and the next number is 58, the product is saved as "000058".
        if (ProductRules::codigoExiste(codigo))
            produto.setValue(QStringLiteral("PR_CODIGO"), StrZero(ProductRules::proximoCodigo(), 6));
        registro = ui::RegistryRecord::chaveDoGerador(t, QStringLiteral("SP_GENERATOR_PRODUTO")).toInt();
        // The same type and company that proximoCodigo searches by, so the next proposal takes
        // this product into account.
        produto.setValue(QStringLiteral("PR_TIPO"), QStringLiteral("P"));
        produto.setValue(QStringLiteral("PR_REGISTRO"), registro);
        produto.setValue(QStringLiteral("CECODEMP"), ProductRules::empresaCadastro());
    }
    // The description is rewritten whole: the product's lines go and one row
    // per memo line comes.
    descricao.cancelUpdates();
    // Reopened with the key settled above, so the rows removed next are those stored for this
    // product; a newly drawn key normally has none.
    descricao.close();
    descricao.clearParams();
    descricao.setParam(QStringLiteral("PR_Registro"), registro);
    descricao.open();
    // Each deletion shortens the set, so the loop goes back to the first row until none is left.
    while (!descricao.isEmpty()) {
        descricao.first();
        descricao.deleteRecord();
    }
    // Blank lines become rows too, which keeps the spacing of the text; an empty list leaves the
    // product without a description.
    for (const QString& linha : linhas) {
        descricao.append();
        descricao.setValue(QStringLiteral("PR_REGISTRO"), registro);
        descricao.setValue(QStringLiteral("PD_DESCRICAO"), linha);
        descricao.post();
    }
    // Sends the deletions and the new lines together in the caller's transaction.
    descricao.applyUpdates(t);
    if (grade.isOpen()) {
        // Record numbers start at 1. Rows added before a new product had its key get it here; rows
        // that already carry it are not edited, so they gain no needless update.
        for (int i = 1; i <= grade.recordCount(); ++i) {
            grade.setRecNo(i);
            if (grade.value(QStringLiteral("PR_REGISTRO")).toInt() != registro) {
                grade.edit();
                grade.setValue(QStringLiteral("PR_REGISTRO"), registro);
                grade.post();
            }
        }
        grade.applyUpdates(t);
    }
}

// Must wait for the transaction's success: settling the pending changes earlier would lose them if
// the save were rolled back.
void ProductRecord::concluirGravacao(db::DataSet& descricao, db::DataSet& grade)
{
    if (descricao.isOpen())
        descricao.commitUpdates();
    if (grade.isOpen())
        grade.commitUpdates();
}

int ProductRecord::gravar(db::DataSet& produto, db::DataSet& descricao, db::DataSet& grade,
                          const QStringList& linhas, ProductRules::SituacoesCompra& situacoes)
{
    try {
        // Captures by reference, since the callback changes the caller's data sets and situations.
        ui::RegistryRecord::gravar(produto, [&](db::Transaction& t) {
            prepararGravacao(produto, descricao, grade, linhas, situacoes, t);
        });
    } catch (...) {
        // Drops the half-done rewrite, which the next save builds again from the memo lines. The
        // grid is not cancelled, so the rows typed there remain pending for another try.
        descricao.cancelUpdates();
        throw;
    }
    concluirGravacao(descricao, grade);
    // Read after the save because on insert the key is set only inside the callback.
    return produto.value(QStringLiteral("PR_REGISTRO")).toInt();
}

void ProductRecord::excluir(db::DataSet& produto)
{
    ui::RegistryRecord::excluir(produto);
}

}  // namespace kv::registries
