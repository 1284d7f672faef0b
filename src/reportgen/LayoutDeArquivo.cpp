/*
 * Stores and reads text-file layouts: the layout row, its positioned items, the links between
 * tables and the filters. Reads go through lerDoLayout on the shared connection, while each write
 * opens a db::UnitOfWork, runs its statements on that unit's database and finishes with commit.
 * Values reach the SQL as named parameters, looked up in a QVariantMap by valoresDoLayout. The
 * constant tables turn stored codes into captions, and entradasDaOrigem tells which inputs an
 * item's origin calls for. For layouts, links and filters a code of 0 means a new row; an item is
 * new when no old one is passed.
 */
#include "reportgen/LayoutDeArquivo.h"

#include "db/Connection.h"
#include "db/Statement.h"
#include "db/UnitOfWork.h"

#include <QSqlQuery>
#include <QVariantMap>

namespace kv::reportgen {

namespace {

// The position is the code that goes with an item's origin: 0 is "Banco de dados", 18 "Preencher
// com .. espaços em branco". New captions belong at the end, because moving one would change the
// meaning of stored rows and of the codes tested in origemDeValorFixo.
const char* const kOrigensDoLayout[] = {"Banco de dados",
                                        "Valor fixo",
                                        "Valor aleatório",
                                        "Valor sequencial (Tipo)",
                                        "Valor sequencial (Geral)",
                                        "Data do crédito",
                                        "Data da geração",
                                        "Hora da geração",
                                        "Identificação da Empresa",
                                        "Código do Tipo de Movimento",
                                        "Aumentar variável em",
                                        "Diminuar variável em",
                                        "Atribuir a variável",
                                        "Reiniciar variável",
                                        "Variável Numérica",
                                        "Variável 1",
                                        "Variável 2",
                                        "Variável 3",
                                        "Preencher com .. espaços em branco",
                                        "Qtde. de registros no lote"};

// Here too the position is the stored code, from 0 for "Sem máscara" to 20 for "CEP em 99999999",
// so the order must not change.
const char* const kMascarasDoLayout[] = {"Sem máscara",
                                         "Data em DDMMAAAA",
                                         "Data em AAAAMMDD",
                                         "Data em DDMMAA",
                                         "Data em AAMMDD",
                                         "Data em DD",
                                         "Data em MM",
                                         "Data em AA",
                                         "Data em AAAA",
                                         "Hora em hhmmss",
                                         "CNPJ em 99.999.999/9999-99",
                                         "CNPJ em 99999999999999",
                                         "CNPJ (Base)",
                                         "CNPJ (Matriz)",
                                         "CNPJ (Controle)",
                                         "CPF em 999.999.999-99",
                                         "CPF em 99999999999",
                                         "CPF em 999999999",
                                         "PIS/PASEP em 99999999999",
                                         "CEP em 99999-999",
                                         "CEP em 99999999"};

const char* const kCompletarDoLayout[] = {"Zeros a esquerda", "Zeros a direita", "Espaços a esquerda",
                                          "Espaços a direita"};

// N is deduced from the array, so the bound follows the table when a caption is added. A code
// outside it, such as -1 or 4 in the table of four, gives an empty text. The captions have
// accents, hence fromUtf8.
template <size_t N> QString legendaDaTabela(const char* const (&t)[N], int codigo)
{
    return codigo >= 0 && size_t(codigo) < N ? QString::fromUtf8(t[codigo]) : QString();
}

// The origins that need a typed value: the fixed value itself (1), the amount to add to, take from
// or assign to a variable (10, 11, 12) and the number of blanks (18).
bool origemDeValorFixo(int o)
{
    return o == 1 || o == 10 || o == 11 || o == 12 || o == 18;
}

// The returned function keeps a reference to the map, so the map must outlive it. Names are looked
// up in upper case, so keys have to be written in upper case; an unknown name gives nullopt, which
// differs from a null value that is present.
db::ParameterLookup valoresDoLayout(const QVariantMap& valores)
{
    return [&valores](const QString& nome) -> std::optional<QVariant> {
        const auto it = valores.constFind(nome.toUpper());
        if (it == valores.constEnd())
            return std::nullopt;
        return *it;
    };
}

// For reads only: it uses the shared connection, whereas writes have to run on the database of
// their own unit of work.
QSqlQuery lerDoLayout(const QString& sql, const QVariantMap& v = {})
{
    return db::executeStatement(db::connection(), sql, valoresDoLayout(v));
}

// No value becomes a null QVariant, stored as SQL null, and opcionalDe reverses it. Plain integers
// wouldn't do: origin 0 is a real choice, "Banco de dados", and must stay distinct from no origin.
QVariant opcional(const std::optional<int>& v)
{
    return v ? QVariant(*v) : QVariant();
}

std::optional<int> opcionalDe(const QVariant& v)
{
    return v.isNull() ? std::nullopt : std::optional<int>(v.toInt());
}

}  // namespace

// With no origin chosen, mask and table are marked but disabled. Otherwise a typed-value origin
// such as 10 asks for the fixed value alone, 0 for mask, table and field, and any other code, such
// as 5, for the mask alone.
EntradasDaOrigem entradasDaOrigem(std::optional<int> origem)
{
    EntradasDaOrigem e;
    if (!origem) {
        e.mascara = e.tabelaECampo = true;
        e.mascaraHabilitada = e.tabelaECampoHabilitados = false;
    } else if (origemDeValorFixo(*origem)) {
        e.fixo = true;
    } else if (*origem == 0) {
        e.mascara = e.tabelaECampo = true;
    } else {
        e.mascara = true;
    }
    return e;
}

QString legendaDaOrigemDoLayout(int origem)
{
    return legendaDaTabela(kOrigensDoLayout, origem);
}

QString legendaDaMascaraDoLayout(int mascara)
{
    return legendaDaTabela(kMascarasDoLayout, mascara);
}

QString legendaDoCompletar(int completar)
{
    return legendaDaTabela(kCompletarDoLayout, completar);
}

// This is also the list gravarFiltro accepts, so a condition added here becomes storable at once.
// It is built on the first call and shared by reference afterwards.
const QStringList& condicoesDoFiltro()
{
    static const QStringList c{">", ">=", "<", "<=", "=", "AND", "OR", "BETWEEN", "IS NULL", "IS NOT NULL", "LIKE"};
    return c;
}

RecusaDoLayout::RecusaDoLayout(const QString& mensagem) : std::runtime_error(mensagem.toStdString()) {}

// Only layouts of this program are found; a code that belongs to another LT_PROGRAMA gives
// nullopt, just like a missing one.
std::optional<LayoutDeArquivo> CadastroDeLayouts::layout(int codigo)
{
    QSqlQuery q = lerDoLayout(QStringLiteral("select LT_CODIGO, LT_DESCRICAO, LT_PROGRAMA from LAYOUT_TEXTO where "
                                             "LT_CODIGO = :C and LT_PROGRAMA = 'KVMARLO'"),
                              {{"C", codigo}});
    if (!db::nextRow(q))
        return std::nullopt;
    return LayoutDeArquivo{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()};
}

namespace {
// The maximum runs over the layouts of all programs, since the code alone identifies a row in the
// updates and deletes. An empty table gives 1; gaps are not refilled, so codes 1, 2 and 5 lead to
// 6.
const QString kProximoCodigoDoLayout = QStringLiteral("select coalesce(max(LT_CODIGO), 0) + 1 from LAYOUT_TEXTO");
}

// Reserves nothing: the number is only a preview, and gravarLayout draws its own when the layout
// is saved with code 0.
int CadastroDeLayouts::proximoCodigo()
{
    QSqlQuery q = lerDoLayout(kProximoCodigoDoLayout);
    return db::nextRow(q) ? q.value(0).toInt() : 1;
}

// Returns the code the layout ended up with, which a caller adding a layout needs for its items,
// links and filters. Descriptions are cut to 100 characters on both paths.
int CadastroDeLayouts::gravarLayout(const LayoutDeArquivo& l)
{
    db::UnitOfWork work;
    // Runs on the unit's own database, so the query for the next code and the insert that uses it
    // belong to the same transaction.
    const auto exec = [&work](const QString& sql, const QVariantMap& v) {
        return db::executeStatement(work.database(), sql, valoresDoLayout(v));
    };
    int codigo = l.codigo;
    if (codigo == 0) {
        // Drawn here, inside the save: two stations adding at once never
        // take the same code (the second one's insert waits for the first).
        QSqlQuery m = exec(kProximoCodigoDoLayout, {});
        db::nextRow(m);
        codigo = m.value(0).toInt();
        exec(QStringLiteral("insert into LAYOUT_TEXTO (LT_CODIGO, LT_DESCRICAO, LT_PROGRAMA) values (:C, :D, :P)"),
             {{"C", codigo}, {"D", l.descricao.left(100)}, {"P", l.programa}});
    } else {
        // LT_PROGRAMA is left out, so an edit can't move a layout to another program, even if
        // l.programa differs.
        exec(QStringLiteral("update LAYOUT_TEXTO set LT_DESCRICAO = :D where LT_CODIGO = :C"),
             {{"C", codigo}, {"D", l.descricao.left(100)}});
    }
    work.commit();
    return codigo;
}

void CadastroDeLayouts::excluirLayout(int codigo)
{
    db::UnitOfWork work;
    const QVariantMap v{{"C", codigo}};
    // The layout row goes last, after the rows that refer to its code, and a single commit covers
    // all four deletes. Only these constant table names are put into the SQL text; the code itself
    // is bound.
    for (const char* tabela : {"LAYOUT_TEXTO_ITEM", "LAYOUT_TEXTO_LIGACOES", "LAYOUT_FILTRO", "LAYOUT_TEXTO"})
        db::executeStatement(work.database(),
                             QStringLiteral("delete from %1 where LT_CODIGO = :C").arg(QLatin1String(tabela)),
                             valoresDoLayout(v));
    work.commit();
}

QList<std::pair<int, QString>> CadastroDeLayouts::tipos()
{
    QSqlQuery q = lerDoLayout(QStringLiteral("select TL_CODIGO, TL_DESCRICAO from TIPO_LAYOUT_ITEM order by TL_CODIGO"));
    QList<std::pair<int, QString>> l;
    while (db::nextRow(q))
        l.append({q.value(0).toInt(), q.value(1).toString().trimmed()});
    return l;
}

// Items come back by type and then by order, the sequence in which they follow each other in a
// line. Columns are read by position, so a change to the select list must be matched in the
// numbers below.
QList<ItemDoLayout> CadastroDeLayouts::itens(int layout)
{
    QSqlQuery q = lerDoLayout(
        QStringLiteral("select LT_CODIGO, TL_CODIGO, LI_ORDEM, LI_INICIO, LI_FIM, LI_QTDE, LI_TIPO_CAMPO, "
                       "LI_COMPLETAR, LI_ORIGEM, LI_MASCARA, LI_TABELA, LI_CAMPO, LI_OBRIGATORIO, LI_MULTIPLICAR, "
                       "LI_FIXO, LI_TIPO_ORDEM from LAYOUT_TEXTO_ITEM where LT_CODIGO = :L "
                       "order by TL_CODIGO, LI_ORDEM"),
        {{"L", layout}});
    QList<ItemDoLayout> l;
    while (db::nextRow(q)) {
        ItemDoLayout i;
        i.layout = q.value(0).toInt();
        i.tipo = q.value(1).toInt();
        i.ordem = q.value(2).toInt();
        i.inicio = q.value(3).toInt();
        i.fim = q.value(4).toInt();
        i.quantidade = q.value(5).toInt();
        i.tipoCampo = q.value(6).toString();
        i.completar = q.value(7).toInt();
        // Origin, table and field keep null as "none"; the other numeric columns read null as 0.
        i.origem = opcionalDe(q.value(8));
        i.mascara = q.value(9).toInt();
        i.tabela = opcionalDe(q.value(10));
        i.campo = opcionalDe(q.value(11));
        i.obrigatorio = q.value(12).toString();
        i.multiplicar = q.value(13).toInt();
        i.fixo = q.value(14).toString();
        i.tipoOrdem = q.value(15).toInt();
        l << i;
    }
    return l;
}

// Suggests order and start column for a new item of this type. If the last item has order 2 and
// ends at column 10, the result is {3, 11}; a type without items gives {1, 1}.
std::pair<int, int> CadastroDeLayouts::proximaPosicao(int layout, int tipo)
{
    QSqlQuery q = lerDoLayout(QStringLiteral("select coalesce(max(LI_ORDEM), 0) + 1, coalesce(max(LI_FIM), 0) + 1 "
                                             "from LAYOUT_TEXTO_ITEM where LT_CODIGO = :L and TL_CODIGO = :T"),
                              {{"L", layout}, {"T", tipo}});
    // An aggregate without "group by" returns exactly one row, even when no item matches, and
    // coalesce rules out nulls, so the values can be read directly.
    db::nextRow(q);
    return {q.value(0).toInt(), q.value(1).toInt()};
}

// antigo is the item as it was before the edit; without it a new row is inserted. An edit may
// change layout, type or order, which together form the key, so the old key has to be passed
// separately.
void CadastroDeLayouts::gravarItem(const ItemDoLayout& i, std::optional<ItemDoLayout> antigo)
{
    // Checked before the unit of work opens, so a refusal touches nothing. A smaller quantity
    // would put the end column before the start.
    if (i.quantidade < 1)
        throw RecusaDoLayout(QStringLiteral("\"Quantidade\" deve ser ao menos 1."));
    // The end column is always calculated here and i.fim is ignored: start 11 with quantity 5 ends
    // at 15, both columns included. proximaPosicao relies on this stored end.
    QVariantMap v{{"L", i.layout},
                  {"T", i.tipo},
                  {"O", i.ordem},
                  {"INI", i.inicio},
                  {"FIM", i.inicio + i.quantidade - 1},
                  {"QT", i.quantidade},
                  {"TC", i.tipoCampo},
                  {"CO", i.completar},
                  {"ORI", opcional(i.origem)},
                  {"MA", i.mascara},
                  {"TA", opcional(i.tabela)},
                  {"CA", opcional(i.campo)},
                  {"OB", i.obrigatorio},
                  {"MU", i.multiplicar},
                  {"FI", i.fixo},
                  {"TO", i.tipoOrdem}};
    db::UnitOfWork work;
    if (antigo) {
        // The old key gets names of its own because L, T and O already carry the new values in the
        // set list.
        v.insert(QStringLiteral("AL"), antigo->layout);
        v.insert(QStringLiteral("AT"), antigo->tipo);
        v.insert(QStringLiteral("AO"), antigo->ordem);
        db::executeStatement(work.database(),
                             QStringLiteral("update LAYOUT_TEXTO_ITEM set LT_CODIGO = :L, TL_CODIGO = :T, LI_ORDEM = :O, "
                                            "LI_INICIO = :INI, LI_FIM = :FIM, LI_QTDE = :QT, LI_TIPO_CAMPO = :TC, "
                                            "LI_COMPLETAR = :CO, LI_ORIGEM = :ORI, LI_MASCARA = :MA, LI_TABELA = :TA, "
                                            "LI_CAMPO = :CA, LI_OBRIGATORIO = :OB, LI_MULTIPLICAR = :MU, "
                                            "LI_FIXO = :FI, LI_TIPO_ORDEM = :TO where LT_CODIGO = :AL and "
                                            "TL_CODIGO = :AT and LI_ORDEM = :AO"),
                             valoresDoLayout(v));
    } else {
        db::executeStatement(work.database(),
                             QStringLiteral("insert into LAYOUT_TEXTO_ITEM (LT_CODIGO, TL_CODIGO, LI_ORDEM, LI_INICIO, "
                                            "LI_FIM, LI_QTDE, LI_TIPO_CAMPO, LI_COMPLETAR, LI_ORIGEM, LI_MASCARA, "
                                            "LI_TABELA, LI_CAMPO, LI_OBRIGATORIO, LI_MULTIPLICAR, LI_FIXO, "
                                            "LI_TIPO_ORDEM) values (:L, :T, :O, :INI, :FIM, :QT, :TC, :CO, :ORI, "
                                            ":MA, :TA, :CA, :OB, :MU, :FI, :TO)"),
                             valoresDoLayout(v));
    }
    work.commit();
}

// An item is identified by the three values together; order numbers start again in each type. The
// items that remain keep their order and columns.
void CadastroDeLayouts::excluirItem(int layout, int tipo, int ordem)
{
    db::UnitOfWork work;
    const QVariantMap v{{"L", layout}, {"T", tipo}, {"O", ordem}};
    db::executeStatement(work.database(),
                         QStringLiteral("delete from LAYOUT_TEXTO_ITEM where LT_CODIGO = :L and TL_CODIGO = :T and "
                                        "LI_ORDEM = :O"),
                         valoresDoLayout(v));
    work.commit();
}

namespace {

// Expects a number in the first column and a name in the second; names are trimmed in case the
// column pads them.
QList<std::pair<int, QString>> paresDoLayout(QSqlQuery q)
{
    QList<std::pair<int, QString>> l;
    while (db::nextRow(q))
        l.append({q.value(0).toInt(), q.value(1).toString().trimmed()});
    return l;
}

}  // namespace

// The first value of each pair is the table's number in the dictionary, the one items store in
// LI_TABELA and camposDoDicionario takes as its argument.
QList<std::pair<int, QString>> CadastroDeLayouts::tabelasDoDicionario()
{
    return paresDoLayout(lerDoLayout(QStringLiteral("select T_REGISTRO, T_ARQUIVO from AATABELAS order by T_ARQUIVO")));
}

QList<std::pair<int, QString>> CadastroDeLayouts::camposDoDicionario(int tabela)
{
    return paresDoLayout(lerDoLayout(
        QStringLiteral("select TF_REGISTRO, TF_CAMPO from AATABELASFIELD where T_REGISTRO = :T order by TF_CAMPO"),
        {{"T", tabela}}));
}

QList<std::pair<int, QString>> CadastroDeLayouts::tabelasDosItens(int layout)
{
    // The "in" lists each table once, however many items use it. Items without a table have a null
    // LI_TABELA, which matches nothing.
    QSqlQuery q = lerDoLayout(QStringLiteral("select T_REGISTRO, T_ARQUIVO from AATABELAS where T_REGISTRO in "
                                             "(select LI_TABELA from LAYOUT_TEXTO_ITEM where LT_CODIGO = :L) "
                                             "order by T_ARQUIVO"),
                              {{"L", layout}});
    QList<std::pair<int, QString>> l;
    while (db::nextRow(q))
        l.append({q.value(0).toInt(), q.value(1).toString().trimmed()});
    return l;
}

QList<LigacaoDoLayout> CadastroDeLayouts::ligacoes(int layout)
{
    // The select list follows the order of the values in the braces below. All six are integers,
    // so two swapped columns would still compile and quietly mix up tables and fields.
    QSqlQuery q = lerDoLayout(QStringLiteral("select LL_REGISTRO, LT_CODIGO, LL_TABELA1, LL_CAMPO1, LL_TABELA2, "
                                             "LL_CAMPO2 from LAYOUT_TEXTO_LIGACOES where LT_CODIGO = :L "
                                             "order by LL_REGISTRO"),
                              {{"L", layout}});
    QList<LigacaoDoLayout> l;
    while (db::nextRow(q))
        l << LigacaoDoLayout{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(),
                             q.value(3).toInt(), q.value(4).toInt(), q.value(5).toInt()};
    return l;
}

// A registro of 0 inserts and anything else updates; either way the number of the row is returned,
// so the caller can go on editing the same link.
int CadastroDeLayouts::gravarLigacao(const LigacaoDoLayout& l)
{
    db::UnitOfWork work;
    const QVariantMap v{{"R", l.registro},  {"L", l.layout},   {"T1", l.tabela1},
                        {"C1", l.campo1},   {"T2", l.tabela2}, {"C2", l.campo2}};
    int registro = l.registro;
    if (registro == 0) {
        // The insert doesn't set LL_REGISTRO; the database supplies it and "returning" hands it
        // back as a result row, which must be fetched before its value is read.
        QSqlQuery q = db::executeStatement(work.database(),
                                           QStringLiteral("insert into LAYOUT_TEXTO_LIGACOES (LT_CODIGO, LL_TABELA1, "
                                                          "LL_CAMPO1, LL_TABELA2, LL_CAMPO2) values (:L, :T1, :C1, "
                                                          ":T2, :C2) returning LL_REGISTRO"),
                                           valoresDoLayout(v));
        db::nextRow(q);
        registro = q.value(0).toInt();
    } else {
        // The layout is not among the updated columns, so a link stays with the layout it was
        // created for.
        db::executeStatement(work.database(),
                             QStringLiteral("update LAYOUT_TEXTO_LIGACOES set LL_TABELA1 = :T1, LL_CAMPO1 = :C1, "
                                            "LL_TABELA2 = :T2, LL_CAMPO2 = :C2 where LL_REGISTRO = :R"),
                             valoresDoLayout(v));
    }
    work.commit();
    return registro;
}

void CadastroDeLayouts::excluirLigacao(int registro)
{
    db::UnitOfWork work;
    const QVariantMap v{{"R", registro}};
    db::executeStatement(work.database(), QStringLiteral("delete from LAYOUT_TEXTO_LIGACOES where LL_REGISTRO = :R"),
                         valoresDoLayout(v));
    work.commit();
}

QList<FiltroDoLayout> CadastroDeLayouts::filtros(int layout)
{
    // The condition is trimmed when read, because gravarFiltro compares it exactly and would
    // refuse a padded value on the next save.
    QSqlQuery q = lerDoLayout(QStringLiteral("select LF_REGISTRO, LT_CODIGO, LF_TABELA, LF_CAMPO, LF_CONDICAO, "
                                             "LF_LABEL from LAYOUT_FILTRO where LT_CODIGO = :L order by LF_REGISTRO"),
                              {{"L", layout}});
    QList<FiltroDoLayout> l;
    while (db::nextRow(q))
        l << FiltroDoLayout{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(),
                            q.value(4).toString().trimmed(), q.value(5).toString().trimmed()};
    return l;
}

int CadastroDeLayouts::gravarFiltro(const FiltroDoLayout& f)
{
    // The match is exact, in case and spacing: "LIKE" passes, "like" or "> =" is refused before
    // anything is written.
    if (!condicoesDoFiltro().contains(f.condicao))
        throw RecusaDoLayout(QStringLiteral("Condição inválida: %1.").arg(f.condicao));
    db::UnitOfWork work;
    // The label is cut to 20 characters here, so the text read back may be shorter than the one
    // typed.
    const QVariantMap v{{"R", f.registro}, {"L", f.layout},    {"T", f.tabela},
                        {"C", f.campo},    {"CO", f.condicao}, {"LA", f.label.left(20)}};
    int registro = f.registro;
    if (registro == 0) {
        // As with links, the new number comes from the database through "returning".
        QSqlQuery q = db::executeStatement(work.database(),
                                           QStringLiteral("insert into LAYOUT_FILTRO (LT_CODIGO, LF_TABELA, LF_CAMPO, "
                                                          "LF_CONDICAO, LF_LABEL) values (:L, :T, :C, :CO, :LA) "
                                                          "returning LF_REGISTRO"),
                                           valoresDoLayout(v));
        db::nextRow(q);
        registro = q.value(0).toInt();
    } else {
        // Found by its own number alone; the filter's layout stays as it was, even if f.layout
        // holds another.
        db::executeStatement(work.database(),
                             QStringLiteral("update LAYOUT_FILTRO set LF_TABELA = :T, LF_CAMPO = :C, "
                                            "LF_CONDICAO = :CO, LF_LABEL = :LA where LF_REGISTRO = :R"),
                             valoresDoLayout(v));
    }
    work.commit();
    return registro;
}

void CadastroDeLayouts::excluirFiltro(int registro)
{
    db::UnitOfWork work;
    const QVariantMap v{{"R", registro}};
    db::executeStatement(work.database(), QStringLiteral("delete from LAYOUT_FILTRO where LF_REGISTRO = :R"),
                         valoresDoLayout(v));
    work.commit();
}

}  // namespace kv::reportgen
