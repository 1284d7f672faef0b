/*
 * Lists, loads, stores and deletes the templates in RB_ITEM, and derives from a template's data
 * source its available fields and its query. Reads go through the data module, while each write
 * opens its own unit of work on the module's connection. Listing and single lookup share one
 * column list and one row reader. Field list and query both add DUPLICACAO in label mode, and the
 * two must stay in step.
 */
#include "reportgen/ModelosDeRelatorio.h"

#include "reportgen/CaractereDoBanco.h"

#include "db/Connection.h"
#include "db/Statement.h"
#include "db/UnitOfWork.h"
#include "reportgen/FonteDeDados.h"
#include "reportgen/TDaMoEtiqueta.h"

#include <QSqlQuery>
#include <QVariant>

namespace kv::reportgen {

namespace {

// modeloDaLinha reads these by position, so a column added or moved here needs the same change
// there.
const QString kColunasDoModelo = QStringLiteral(
    "ITEM_ID, NAME, COLUNAS, FONTE_ID, FUNCREL, QTDEDUPL, OPCAOFUNCREL, TIPOREL, TABELA, CAMPO, TEMPLATE");

ModeloDeRelatorio modeloDaLinha(const QSqlQuery& q)
{
    ModeloDeRelatorio m;
    m.itemId = q.value(0).toInt();
    m.nome = q.value(1).toString().trimmed();
    m.colunas = q.value(2).toInt();
    // The other columns let NULL turn into 0 or an empty string; here NULL must stay distinct, as
    // it marks a template without a source.
    if (!q.value(3).isNull())
        m.fonteId = q.value(3).toInt();
    m.funcRel = q.value(4).toString();
    m.qtdeDupl = q.value(5).toInt();
    m.opcaoFuncRel = q.value(6).toString();
    m.tipoRel = q.value(7).toString();
    m.tabela = q.value(8).toString().trimmed();
    m.campo = q.value(9).toString().trimmed();
    m.modelo = q.value(10).toString();
    return m;
}

QVariant textoOuNulo(const QString& s)
{
    return s.isEmpty() ? QVariant() : QVariant(s);
}

// The returned function keeps a reference to the map, so the map must outlive it. Names are
// upper-cased before the search, hence map keys must be upper case.
db::ParameterLookup valoresDoModelo(const QVariantMap& valores)
{
    return [&valores](const QString& nome) -> std::optional<QVariant> {
        const auto it = valores.constFind(nome.toUpper());
        // A name without an entry gives nullopt, which differs from an entry holding a null value:
        // that one is returned and means SQL NULL.
        if (it == valores.constEnd())
            return std::nullopt;
        return *it;
    };
}

}  // namespace

CatalogoDeModelos::CatalogoDeModelos(TDaMoEtiqueta& modulo) : modulo_(modulo) {}

QList<ModeloDeRelatorio> CatalogoDeModelos::modelos(Quais quais)
{
    QString onde;
    if (quais == Quais::ComFonte)
        onde = QStringLiteral(" where FONTE_ID is not null");
    else if (quais == Quais::SemFonte)
        onde = QStringLiteral(" where FONTE_ID is null");
    QSqlQuery q = modulo_.ler(QStringLiteral("select ") + kColunasDoModelo + QStringLiteral(" from RB_ITEM") + onde +
                              QStringLiteral(" order by ITEM_ID"));
    QList<ModeloDeRelatorio> lista;
    while (db::nextRow(q))
        lista << modeloDaLinha(q);
    return lista;
}

std::optional<ModeloDeRelatorio> CatalogoDeModelos::modelo(int itemId)
{
    QSqlQuery q = modulo_.ler(
        QStringLiteral("select ") + kColunasDoModelo + QStringLiteral(" from RB_ITEM where ITEM_ID = :I"),
        {{"I", itemId}});
    if (!db::nextRow(q))
        return std::nullopt;
    return modeloDaLinha(q);
}

int CatalogoDeModelos::gravar(const ModeloDeRelatorio& m)
{
    // The trimmed name is the one checked, compared and stored.
    const QString nome = m.nome.trimmed();
    if (nome.isEmpty())
        throw RecusaDaFonte(
            QStringLiteral("É necessário preencher o nome do relatório para continuar a inclusão do relatório."));
    if (m.colunas < 1)
        throw RecusaDaFonte(QStringLiteral(
            "É necessário colocar um número válido de colunas para continuar a inclusão do relatório."));
    // The engine would refuse the write with its own text, naming nothing.
    for (const QString& texto : {nome, m.modelo})
        if (const auto c = caractereForaDoBanco(texto))
            throw RecusaDaFonte(mensagemDoCaractereForaDoBanco(*c));
    // The duplicate search and the write share this unit, and commit is reached only when neither
    // has thrown.
    db::UnitOfWork work(modulo_.connectionName());
    const auto exec = [&work](const QString& sql, const QVariantMap& v) {
        return db::executeStatement(work.database(), sql, valoresDoModelo(v));
    };
    // Compared trimmed and in upper case, so "Nota " collides with "NOTA". Leaving out the
    // template's own ITEM_ID lets an edited one keep its name.
    QSqlQuery outro = exec(QStringLiteral("select first 1 ITEM_ID from RB_ITEM where upper(trim(NAME)) = :N and "
                                          "ITEM_ID <> :I"),
                           {{"N", nome.toUpper()}, {"I", m.itemId}});
    if (db::nextRow(outro))
        throw RecusaDaFonte(QStringLiteral("Já existe um modelo de relatório com o nome \"%1\".").arg(nome));
    const bool duplica = m.duplica();
    const bool fixo = duplica && m.opcaoFuncRel == QLatin1String("1");
    // Options that do not apply are cleared rather than stored. Without duplication, O becomes "0"
    // and Q, TA and CA become NULL; with a fixed count only Q is kept; otherwise TA and CA are
    // kept and Q is NULL. For example, funcRel "1", opcaoFuncRel "1" and qtdeDupl 3 store Q = 3
    // and no table or field.
    QVariantMap v{{"I", m.itemId},
                  {"N", nome},
                  {"C", m.colunas},
                  {"F", m.fonteId ? QVariant(*m.fonteId) : QVariant()},
                  {"FR", m.funcRel.isEmpty() ? QStringLiteral("0") : m.funcRel},
                  {"Q", fixo ? QVariant(m.qtdeDupl) : QVariant()},
                  {"O", duplica ? textoOuNulo(m.opcaoFuncRel) : QVariant(QStringLiteral("0"))},
                  {"T", m.tipoRel.isEmpty() ? QStringLiteral("0") : m.tipoRel},
                  {"TA", duplica && !fixo ? textoOuNulo(m.tabela) : QVariant()},
                  {"CA", duplica && !fixo ? textoOuNulo(m.campo) : QVariant()},
                  {"M", textoOuNulo(m.modelo)}};
    int id = m.itemId;
    if (id == 0) {
        QSqlQuery ins = exec(QStringLiteral("insert into RB_ITEM (FOLDER_ID, NAME, ITEM_SIZE, ITEM_TYPE, MODIFIED, "
                                            "TEMPLATE, COLUNAS, FONTE_ID, FUNCREL, QTDEDUPL, OPCAOFUNCREL, TIPOREL, "
                                            "TABELA, CAMPO) values (1, :N, 6163, 1, 40004.96, :M, :C, :F, :FR, :Q, "
                                            ":O, :T, :TA, :CA) returning ITEM_ID"),
                             v);
        // The row from the returning clause has to be fetched before its value, the new key, can
        // be read.
        db::nextRow(ins);
        id = ins.value(0).toInt();
    } else {
        exec(QStringLiteral("update RB_ITEM set NAME = :N, TEMPLATE = :M, COLUNAS = :C, FONTE_ID = :F, "
                            "FUNCREL = :FR, QTDEDUPL = :Q, OPCAOFUNCREL = :O, TIPOREL = :T, TABELA = :TA, "
                            "CAMPO = :CA where ITEM_ID = :I"),
             v);
    }
    work.commit();
    return id;
}

void CatalogoDeModelos::excluir(int itemId)
{
    db::UnitOfWork work(modulo_.connectionName());
    // The lookup ignores the parameter's name, which works because the statement has just one; a
    // second parameter would receive the same value.
    db::executeStatement(work.database(), QStringLiteral("delete from RB_ITEM where ITEM_ID = :I"),
                         [itemId](const QString&) -> std::optional<QVariant> { return QVariant(itemId); });
    work.commit();
}

const QStringList& CatalogoDeModelos::camposDaEtiquetaDeNota()
{
    static const QStringList campos{"NF_NUMERO", "CL_RAZAO",  "CL_ENDERECO", "CL_NUMERO", "CL_COMPLEMENTO",
                                    "CL_BAIRRO", "CL_CIDADE", "CL_EST",      "CL_CEP",    "Variavel1",
                                    "Variavel2", "Variavel3", "Variavel4"};
    return campos;
}

QStringList CatalogoDeModelos::camposDoModelo(const ModeloDeRelatorio& m)
{
    if (!m.fonteId)
        return camposDaEtiquetaDeNota();
    QStringList campos;
    // The outer loop sets the order: fields come grouped by table, in the order of d.tabelas. With
    // tables A, B and fields B.X, A.Y the result is Y, X. A field whose table is not listed is
    // left out.
    const DicionarioDaFonte d = modulo_.dicionario(*m.fonteId);
    for (const QString& tabela : d.tabelas)
        for (const CampoDaFonte& c : d.campos)
            if (c.tabela == tabela)
                campos << c.campo;
    if (m.etiqueta())
        campos << QStringLiteral("DUPLICACAO");
    return campos;
}

QString CatalogoDeModelos::consultaDoModelo(const ModeloDeRelatorio& m)
{
    const RecusaDaFonte insuficiente(QStringLiteral("Dados insuficientes para impressão."));
    if (!m.fonteId)
        throw insuficiente;
    // An unknown source, or one with a blank clause, is refused before its clauses are checked.
    const std::optional<RegistroDaFonte> f = modulo_.fonte(*m.fonteId);
    if (!f || f->selecao.trimmed().isEmpty() || f->tabelas.trimmed().isEmpty())
        throw insuficiente;
    const ClausulasDaFonte c = modulo_.clausulasVerificadas(*m.fonteId);
    // Both clauses need at least two lines, and the second line of the tables clause must not be
    // blank; a clause with a single line is refused.
    if (linhasDoMemo(c.selecao).size() < 2 || linhasDoMemo(c.tabelas).size() < 2 ||
        linhasDoMemo(c.tabelas).value(1).trimmed().isEmpty())
        throw insuficiente;
    QString selecao = c.selecao;
    // Adds a last column holding one blank. The leading comma relies on the selection already
    // ending in a field.
    if (m.etiqueta())
        selecao += QStringLiteral(", ' ' AS DUPLICACAO");
    // The line break keeps the last column and the start of the tables clause from running
    // together.
    return selecao + QStringLiteral("\r\n") + c.tabelas;
}

int CatalogoDeModelos::indiceDaFonte(const QStringList& itens, int fonteId)
{
    // The whole first word is compared, so key 1 does not match "12 - Clientes".
    const QString chave = QString::number(fonteId);
    for (int i = 0; i < itens.size(); ++i)
        if (itens[i].section(QLatin1Char(' '), 0, 0) == chave)
            return i;
    return -1;
}

}  // namespace kv::reportgen
