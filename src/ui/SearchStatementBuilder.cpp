/*
 * Turns the state of a search form into SQL lines plus the parameters to bind. firstOpening()
 * gives the statement for showing the form and search() the one for what the user then typed and
 * chose. In table mode both write their own select; in the other modes they extend the caller's
 * SQL. Conditions are gathered in a list by small helpers and joined at the end, so a helper with
 * nothing to limit simply adds nothing. Some values are bound by name in params, while company
 * codes are written as quoted literals.
 */
#include "ui/SearchStatementBuilder.h"

#include "db/SqlQuote.h"
#include "ui/SearchRules.h"

#include <QRegularExpression>

namespace kv::ui {

namespace {

// The fixed filter: one column equal to the value, or, for several columns
// separated by commas, any of them equal to it, as one parenthesised
// condition with the value bound once per column.
QString filterCondition(const QString& campo, const QString& param, const QString& valor, QVariantMap& params)
{
    const QStringList columns = campo.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (columns.size() < 2) {
        params.insert(param, valor);
        return campo + QStringLiteral(" = :") + param;
    }
    // With param Data21 and campo "A,B" this gives "(A = :Data21_0 or B = :Data21_1)". The
    // parentheses matter because the result is joined to other conditions with AND.
    QStringList terms;
    for (int k = 0; k < columns.size(); ++k) {
        const QString name = param + QStringLiteral("_") + QString::number(k);
        terms << columns.at(k).trimmed() + QStringLiteral(" = :") + name;
        params.insert(name, valor);
    }
    return QStringLiteral("(") + terms.join(QStringLiteral(" or ")) + QStringLiteral(")");
}

QString upper(const QString& s)
{
    return s.toUpper();
}

bool blank(const QString& s)
{
    return s.trimmed().isEmpty();
}

// Adds conditions after a statement's lines: the first introduced by
// `first`, the others by `next`.
void appendConditions(QStringList& lines, const QStringList& conditions, const QString& first,
                      const QString& next)
{
    // An empty list adds no line, so a statement without conditions gets no dangling keyword.
    for (int i = 0; i < conditions.size(); ++i)
        lines << (i == 0 ? first : next) + QLatin1Char(' ') + conditions.at(i);
}

// The position of the last WHERE of the statement outside any parentheses, or -1.
int topLevelWhere(const QString& sql)
{
    // The word boundaries keep a longer name that merely contains the word from matching.
    static const QRegularExpression word(QStringLiteral("\\bWHERE\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    int found = -1;
    int depth = 0;
    bool quoted = false;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        // A doubled quote inside a literal flips the flag twice, so the scan is still inside the
        // literal after it. Parentheses and words within quotes are thereby ignored.
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            --depth;
        } else if (depth == 0 && (c == QLatin1Char('w') || c == QLatin1Char('W'))) {
            // Matching at an offset of the full text, not on a cut piece, lets the leading
            // boundary see the character before i.
            const auto m = word.match(sql, i, QRegularExpression::NormalMatch,
                                      QRegularExpression::AnchorAtOffsetMatchOption);
            // Later hits overwrite earlier ones. In "select (select x from a where b=1) from c
            // where d=2" the first WHERE lies at depth 1 and is skipped, so the second is
            // returned.
            if (m.hasMatch())
                found = i;
        }
    }
    return found;
}

// A caller's statement with its own WHERE condition enclosed in parentheses,
// so that conditions added with AND limit all of it.
QString enclosedWhere(const QString& sql)
{
    const int at = topLevelWhere(sql);
    if (at < 0)
        return sql;
    // The 5 is the length of WHERE. Everything up to the end is taken as the condition, which is
    // why callers cut ORDER BY off first.
    const QString condition = sql.mid(at + 5).trimmed();
    if (condition.isEmpty())
        return sql;
    // "where a=1 or b=2" becomes "where (a=1 or b=2)". Without the parentheses an added AND would
    // bind to b=2 alone.
    return sql.left(at + 5) + QStringLiteral(" (") + condition + QLatin1Char(')');
}

// A caller's statement split into lines, followed by the conditions.
QStringList callerLines(const QString& sql, const QStringList& conditions)
{
    const bool hasWhere = upper(sql).contains(QLatin1String("WHERE"));
    // With nothing to add, the caller's text is left exactly as written.
    QString base = conditions.isEmpty() || !hasWhere ? sql : enclosedWhere(sql);
    QStringList lines = base.split(QLatin1Char('\n'));
    // The first added condition continues an existing WHERE with AND or starts one. "Select * from
    // T" with two conditions gets a WHERE line and then an AND line.
    appendConditions(lines, conditions, hasWhere ? QStringLiteral("AND") : QStringLiteral("WHERE"),
                     QStringLiteral("AND"));
    return lines;
}

}  // namespace

SearchStatementBuilder::SearchStatementBuilder(SearchInput input) : in_(std::move(input)) {}

// An empty list gives an empty text. Callers check for that before writing "in (...)", since an
// empty pair of parentheses is not valid SQL.
QString SearchStatementBuilder::quotedList(const QStringList& codes)
{
    QStringList quoted;
    for (const QString& code : codes)
        quoted << db::quoteLiteral(code);
    return quoted.join(QLatin1Char(','));
}

QString SearchStatementBuilder::withoutOrderBy(const QString& sql)
{
    // The search runs on an upper-cased copy so that letter case does not matter, while the cut is
    // made in the original text.
    const int at = upper(sql).indexOf(QLatin1String("ORDER BY"));
    return at < 0 ? sql : sql.left(at);
}

QString SearchStatementBuilder::orderColumn(const QStringList& lines)
{
    for (const QString& line : lines) {
        // The line has to begin with the words themselves; lines that do not are passed over, and
        // an empty text is returned when none does.
        if (upper(line.left(8)) != QLatin1String("ORDER BY"))
            continue;
        // Skips the eight characters of the keyword and the blank after it. "Order by CL_NOME,
        // CL_COD" gives CL_NOME.
        const QString rest = line.mid(9);
        const int comma = rest.indexOf(QLatin1Char(','));
        return (comma < 0 ? rest : rest.left(comma)).trimmed();
    }
    return {};
}

QString SearchStatementBuilder::orderLine(const QString& column, bool descending)
{
    // A tie-break column follows the main one's direction: column A with tie-break B gives "Order
    // by A desc, B desc" when descending.
    const ColumnSearchRules* rules = columnSearchRules(column);
    if (rules && !rules->orderTieBreak.isEmpty())
        return descending ? QStringLiteral("Order by %1 desc, %2 desc").arg(column, rules->orderTieBreak)
                          : QStringLiteral("Order by %1, %2").arg(column, rules->orderTieBreak);
    return QStringLiteral(" Order by ") + column + (descending ? QStringLiteral(" desc") : QString());
}

bool SearchStatementBuilder::hasColumn(const QString& column) const
{
    // Without a column test from the form the answer is false, so conditions that depend on a
    // column are left out.
    return in_.tableHasColumn && in_.tableHasColumn(column);
}

// L: the companies a list is limited to. In the programs that keep the
// user's company scope, a limited user's companies; otherwise the descriptor's.
QStringList SearchStatementBuilder::scopeCompanies(bool forSearch) const
{
    const QString empresa = in_.empresa.trimmed();
    // The first opening is held to the user's companies even when todasEmpresas is set; a search
    // with that flag goes on to the descriptor's company below.
    if (in_.scopedProgram && (!forSearch || !in_.todasEmpresas)) {
        // Only the first opening narrows to the descriptor's company. With user companies 01 and
        // 02 and empresa 02, it gets 02 while a search gets both; tableCompanyCondition() does the
        // narrowing for table searches.
        if (!forSearch && !empresa.isEmpty() && in_.empresasUsuario.contains(empresa))
            return {empresa};
        return in_.empresasUsuario;
    }
    // At most one company comes from here, and an empty list means there is nothing to limit by.
    return empresa.isEmpty() ? QStringList{} : QStringList{empresa};
}

SearchStatement SearchStatementBuilder::firstOpening() const
{
    SearchStatement st;
    // Each mode may sort by the key column, so without one an empty statement is returned.
    if (blank(in_.campoChave))
        return st;
    const QString empresa = in_.empresa.trimmed();
    const QStringList companies = scopeCompanies(false);
    // May be empty, so every use below is guarded by a check on companies.
    const QString list = quotedList(companies);

    switch (in_.mode) {
    case SearchMode::Table: {
        st.lines << QStringLiteral("Select * from ") + in_.tabela;
        QStringList conditions;
        // With todasEmpresas the user's companies are not used, only the descriptor's own company
        // if it has one. Without the flag the table must also have the CECODEMP column.
        if (in_.todasEmpresas) {
            if (!empresa.isEmpty())
                conditions << QStringLiteral("(CECODEMP in (%1))").arg(db::quoteLiteral(empresa));
        } else if (hasColumn(QStringLiteral("CECODEMP")) && !companies.isEmpty()) {
            conditions << QStringLiteral("(CECODEMP in (%1))").arg(list);
        }
        if (!blank(in_.campoFiltro)) {
            conditions << filterCondition(in_.campoFiltro, QStringLiteral("Data21"), in_.valorFiltro,
                                          st.params);
        }
        // Keeps the opening from loading the whole table by asking only for registry 0;
        // mostrarTodos lifts this.
        if (!blank(in_.campoRegistro) && !in_.mostrarTodos)
            conditions << in_.campoRegistro + QStringLiteral(" = 0");
        appendConditions(st.lines, conditions, QStringLiteral("where"), QStringLiteral(" and "));
        st.lines << QStringLiteral("Order by ") + in_.campoChave.trimmed();
        break;
    }
    case SearchMode::CallerSql: {
        QStringList conditions;
        if (hasColumn(QStringLiteral("CECODEMP"))) {
            if (!in_.todasEmpresas) {
                if (!companies.isEmpty())
                    conditions << QStringLiteral("(%1 in(%2))").arg(in_.campoEmpresa, list);
            } else if (!empresa.isEmpty()) {
                conditions << QStringLiteral("(%1 = %2)").arg(in_.campoEmpresa, db::quoteLiteral(empresa));
            }
        }
        // Conditions go before the caller's own ORDER BY, which is kept.
        st.lines = callerLines(withoutOrderBy(in_.sql).trimmed(), conditions);
        // Looked up in the original text, because the lines built above no longer hold the clause.
        // It goes back after the added conditions, where SQL requires it.
        const int order = upper(in_.sql).indexOf(QLatin1String("ORDER BY"));
        if (order < 0)
            st.lines << QStringLiteral("Order by ") + in_.campoChave.trimmed();
        else
            st.lines << in_.sql.mid(order);
        break;
    }
    case SearchMode::ClientDataSet: {
        QStringList conditions;
        if (hasColumn(QStringLiteral("CECODEMP"))) {
            if (!in_.todasEmpresas) {
                if (!companies.isEmpty())
                    conditions << QStringLiteral("(CECODEMP in(%1))").arg(list);
            } else if (!empresa.isEmpty()) {
                conditions << QStringLiteral("(CECODEMP = %1)").arg(db::quoteLiteral(empresa));
            }
        }
        st.lines = callerLines(withoutOrderBy(in_.sql).trimmed(), conditions);
        // Unlike the caller's SQL mode, the default sort here goes through orderLine(), so the
        // direction and a tie-break column count.
        if (!upper(in_.sql).contains(QLatin1String("ORDER BY")))
            st.lines << orderLine(in_.campoChave.trimmed(), in_.descending);
        else
            st.lines << in_.sql.mid(upper(in_.sql).indexOf(QLatin1String("ORDER BY")));
        break;
    }
    }
    return st;
}

QString SearchStatementBuilder::typedValue() const
{
    const QString t = in_.typedText.trimmed();
    const ColumnSearchRules* rules = columnSearchRules(in_.column);
    // Normalises the text to the number it denotes: "007" becomes "7" and "abc" becomes "0". Empty
    // text also becomes "0", so for such a column the result is not empty even when nothing was
    // typed.
    if (rules && rules->typedAsWholeNumber) {
        bool ok = false;
        const qlonglong n = t.toLongLong(&ok);
        return QString::number(ok ? n : 0);
    }
    return t;
}

void SearchStatementBuilder::tableCompanyCondition(QStringList& conditions) const
{
    const QString empresa = in_.empresa.trimmed();
    if (in_.companyPanel)
        return;  // the chosen company is a parameter, written by search()
    // Here only the descriptor's company limits the list, and no test for the column is made.
    if (in_.todasEmpresas) {
        if (!empresa.isEmpty())
            conditions << QStringLiteral("(CECODEMP in (%1))").arg(db::quoteLiteral(empresa));
        return;
    }
    if (!hasColumn(in_.campoEmpresa))
        return;
    const QStringList companies = scopeCompanies(true);
    if (!empresa.isEmpty()) {
        // A company within the scope narrows the list to itself, and one outside it falls back to
        // the whole scope: with scope 01 and 02, empresa 02 gives 02 and empresa 03 gives 01 and
        // 02. An empty scope yields no text and so no condition.
        const QString x = companies.contains(empresa) ? db::quoteLiteral(empresa) : quotedList(companies);
        if (!x.isEmpty())
            conditions << QStringLiteral("(CECODEMP in (%1))").arg(x);
    } else if (!companies.isEmpty()) {
        const TableSearchRules* rules = tableSearchRules(in_.tabela);
        // A missing company can be stored as null or as an empty text, so both are tested. The
        // outer parentheses hold the OR together against the other conditions.
        if (rules && rules->keepsRowsWithoutCompany)
            conditions << QStringLiteral("(CECODEMP in (%1) or  (CECODEMP is null) or (len(CECODEMP)=0))")
                              .arg(quotedList(companies));
        else
            conditions << QStringLiteral("(CECODEMP in (%1))").arg(quotedList(companies));
    }
}

void SearchStatementBuilder::statusConditions(QStringList& conditions, QVariantMap& params) const
{
    if (!in_.statusPanel)
        return;
    const TableSearchRules* rules = tableSearchRules(in_.tabela);
    // A table can have rules without status conditions of its own; it then still takes the generic
    // path below.
    const bool own = rules && rules->statusConditions;
    StatusChoice choice;
    choice.campoStatus = in_.campoStatus;
    choice.campoSituacao = in_.campoSituacao;
    // The generic path also accepts an integer column, whereas a table's own conditions see the
    // box as on only for a text column.
    choice.statusOn = !blank(in_.campoStatus) && (!own || in_.statusKind == ColumnKind::Text);
    choice.situacaoOn =
        in_.situacaoVisible && !blank(in_.campoSituacao) && in_.situacaoKind == ColumnKind::Text;
    choice.statusIndex = in_.statusIndex;
    choice.statusText = in_.statusText;
    choice.situacaoIndex = in_.situacaoIndex;
    // Ends here so that the generic conditions are not added on top of the table's own.
    if (own)
        return rules->statusConditions(choice, conditions, params);

    const QString& s = in_.campoStatus;
    // An integer column is compared with the box index itself, so index 0 already limits the list.
    // A text column takes a letter from RMCA: index 2 gives 'M', and index 0 adds nothing. The
    // range checks also keep at(i - 1) inside the four letters.
    const int i = in_.statusIndex;
    if (choice.statusOn && in_.statusKind == ColumnKind::Integer && i >= 0 && i <= 3)
        conditions << QStringLiteral("%1 = %2").arg(s).arg(i);
    else if (choice.statusOn && in_.statusKind == ColumnKind::Text && i >= 1 && i <= 4)
        conditions << QStringLiteral("%1 = '%2'").arg(s, QString(QLatin1String("RMCA").at(i - 1)));
    // Index 0 takes active rows and those with no situation, 1 takes 'I', and other indexes set no
    // limit.
    if (choice.situacaoOn) {
        if (in_.situacaoIndex == 0)
            conditions << activeOrNullCondition(in_.campoSituacao);
        else if (in_.situacaoIndex == 1)
            conditions << situacaoCondition(in_.campoSituacao, QLatin1Char('I'));
    }
}

void SearchStatementBuilder::invoiceConditions(QStringList& conditions, QVariantMap& params) const
{
    // The suffix panel is the outer switch: when it is off, the invoice limits below are skipped
    // too.
    if (!in_.suffixPanel)
        return;
    const QString sufixo = in_.suffixText.trimmed();
    if (!sufixo.isEmpty()) {
        // Matches by beginning and ignores case, as both sides are upper-cased: "a1" is bound as
        // "A1%".
        conditions << QStringLiteral("upper(%1) like :Sufixo")
                          .arg(in_.serieLabel ? QStringLiteral("NF_SERIE") : QStringLiteral("SUFIXO"));
        params.insert(QStringLiteral("Sufixo"), sufixo.toUpper() + QLatin1Char('%'));
    }
    if (!in_.invoicePanel)
        return;
    const TableSearchRules* rules = tableSearchRules(in_.tabela);
    if (!rules || !rules->invoiceSuffixMonthYearOnly) {
        if (in_.agente == 1)
            conditions << QStringLiteral("NF_TIPO_CLI_FOR = 'C'");
        else if (in_.agente == 2)
            conditions << QStringLiteral("NF_TIPO_CLI_FOR = 'F'");
        if (in_.tipo == 1)
            conditions << QStringLiteral("NF_TIPO in ('M','C')");
        else if (in_.tipo == 2)
            conditions << QStringLiteral("NF_TIPO = 'S'");
        else if (in_.tipo == 3)
            conditions << QStringLiteral("NF_TIPO = 'I'");
        // Status '1' is in the list whatever is ticked, and each box widens it. With impressas and
        // romaneio ticked the values are '1', '3' and '4'.
        QString status = QStringLiteral("NF_STATUS IN( '1' ");
        if (in_.impressas)
            status += QStringLiteral("\n,'3' ");
        if (in_.canceladas)
            status += QStringLiteral("\n,'2' ");
        if (in_.romaneio)
            status += QStringLiteral("\n,'4' ");
        conditions << status + QStringLiteral("\n)");
    }
    if (!blank(in_.campoFiltro2)) {
        // Its parameter name differs from the Data31 that search() uses for the same filter, since
        // both conditions can stand in one statement.
        conditions << in_.campoFiltro2 + QStringLiteral(" = :Data32");
        params.insert(QStringLiteral("Data32"), in_.valorFiltro2);
    }
    // Month 0 stands for no month limit.
    if (in_.mes > 0)
        conditions << QStringLiteral("udf_month(NF_DTAEMISSAO) = %1").arg(in_.mes);
    // The year arrives as text, and one that is not a number, such as an empty choice, sets no
    // limit.
    bool yearOk = false;
    const int year = in_.ano.toInt(&yearOk);
    if (yearOk)
        conditions << QStringLiteral("udf_Year(NF_DTAEMISSAO) = %1").arg(year);
}

void SearchStatementBuilder::typedTextCondition(QStringList& conditions, QVariantMap& params,
                                                bool appendPercent) const
{
    // Upper-cased to match the upper() written around a text column below.
    const QString t = typedValue().toUpper();
    if (t.isEmpty())
        return;
    if (in_.columnKind == ColumnKind::Text) {
        conditions << QStringLiteral("upper(%1) like :Data41").arg(in_.column);
        // The typed "sil" is bound as "%SIL%" when searching inside the text and as "SIL%" when
        // searching from its beginning.
        params.insert(QStringLiteral("Data41"),
                      in_.contains ? QLatin1Char('%') + t + QLatin1Char('%') : t + QLatin1Char('%'));
    } else {
        // A column that is not text is compared without upper(). Typing 12 finds only 12 when no
        // percent sign is added, and also 120 when it is; search() adds it for a caller's
        // statement and not for a table.
        conditions << in_.column + QStringLiteral(" like :Data41");
        params.insert(QStringLiteral("Data41"), appendPercent ? t + QLatin1Char('%') : t);
    }
}

SearchStatement SearchStatementBuilder::search() const
{
    SearchStatement st;
    QStringList conditions;

    if (in_.mode == SearchMode::Table) {
        st.lines << QStringLiteral("Select");
        for (int k = 0; k < in_.listaCampos.size(); ++k) {
            // The comma goes before every column but the first, so the list does not end in one.
            if (k > 0)
                st.lines << QStringLiteral(",");
            st.lines << in_.listaCampos.at(k);
        }
        st.lines << QStringLiteral(" from ") + in_.tabela;

        if (in_.companyPanel && !blank(in_.empresaEscolhida)) {
            conditions << QStringLiteral("(CECODEMP_CC = :EmpresaEscolhida)");
            // Only the first four characters are bound, so an entry such as "0001 - Centro"
            // searches for 0001.
            st.params.insert(QStringLiteral("EmpresaEscolhida"), in_.empresaEscolhida.left(4));
        }
        tableCompanyCondition(conditions);
        if (!blank(in_.campoFiltro)) {
            conditions << filterCondition(in_.campoFiltro, QStringLiteral("Data21"), in_.valorFiltro,
                                          st.params);
            // The second filter counts only together with the first, hence the nesting.
            if (!blank(in_.campoFiltro2)) {
                conditions << in_.campoFiltro2 + QStringLiteral(" = :Data31");
                st.params.insert(QStringLiteral("Data31"), in_.valorFiltro2);
            }
        }
        // A blank choice sets no product limit, whichever product panel is shown.
        if (!blank(in_.productText)) {
            switch (in_.product) {
            case SearchInput::Product::Type:
                conditions << QStringLiteral("PR_CHAVE02 = :Produto");
                st.params.insert(QStringLiteral("Produto"), in_.productText);
                break;
            case SearchInput::Product::Division:
                conditions << QStringLiteral("PR_CHAVE03 = :Produto");
                st.params.insert(QStringLiteral("Produto"), in_.productText);
                break;
            case SearchInput::Product::Group: {
                bool ok = false;
                // The number before the first bar is the group: "12 | Tintas" binds 12. Text
                // without a leading number binds 0.
                const int group = in_.productText.section(QLatin1Char('|'), 0, 0).trimmed().toInt(&ok);
                conditions << QStringLiteral(" GR_REGISTRO = :Produto");
                st.params.insert(QStringLiteral("Produto"), ok ? group : 0);
                break;
            }
            case SearchInput::Product::None:
                break;
            }
        }
        // Showing everything drops the status, invoice and typed-text limits, but the company,
        // fixed filter and product conditions gathered above still hold.
        if (!in_.mostrarTodos) {
            statusConditions(conditions, st.params);
            invoiceConditions(conditions, st.params);
            typedTextCondition(conditions, st.params, false);
        }
        appendConditions(st.lines, conditions, QStringLiteral("where"), QStringLiteral("and"));
        st.lines << orderLine(in_.column, in_.descending);
        return st;
    }

    // Caller's statement (the client-data-set mode never rebuilds; it gets
    // the same statement, re-sorted).
    const QString sql = withoutOrderBy(in_.sql);
    const QString empresa = in_.empresa.trimmed();
    const QStringList companies = scopeCompanies(true);
    // Checked on the caller's text as a whole: with a descriptor company set, the scope condition
    // below is added only if the statement already mentions the company column.
    const bool scopeWritten = upper(in_.sql).contains(QLatin1String("CECODEMP"));
    if (in_.mode == SearchMode::CallerSql) {
        if (!empresa.isEmpty() && hasColumn(QStringLiteral("CECODEMP"))) {
            if (in_.todasEmpresas)
                conditions << QStringLiteral("(%1 = %2)").arg(in_.campoEmpresa, db::quoteLiteral(empresa));
            else if (scopeWritten && !companies.isEmpty())
                conditions << QStringLiteral("(%1 in(%2))").arg(in_.campoEmpresa, quotedList(companies));
        }
        const QString t = typedValue();
        if (in_.tabelaLocal) {
            // A column with the local filter tag is kept out of the statement here; its text goes
            // into st.localFilter further down instead.
            if (!t.isEmpty() && in_.columnTag != kLocalFilterTag) {
                if (in_.columnKind == ColumnKind::Text) {
                    typedTextCondition(conditions, st.params, false);
                } else {
                    // Columns that are not text are compared for equality here, without the LIKE
                    // used for other statements.
                    conditions << in_.column + QStringLiteral(" = :Data41");
                    st.params.insert(QStringLiteral("Data41"), t);
                }
            }
        } else {
            typedTextCondition(conditions, st.params, true);
            if (hasColumn(in_.campoEmpresa) && !in_.todasEmpresas && !companies.isEmpty())
                conditions << QStringLiteral("(%1 in(%2))").arg(in_.campoEmpresa, quotedList(companies));
        }
        // Handed back beside the statement, because the SQL itself does not apply this filter.
        // Searching inside the text is offered only for a text column.
        if (!t.isEmpty() && in_.columnTag == kLocalFilterTag) {
            st.localFilter.active = true;
            st.localFilter.column = in_.column;
            st.localFilter.text = t;
            st.localFilter.contains = in_.columnKind == ColumnKind::Text && in_.contains;
        }
    }
    // In client-data-set mode no condition was gathered, so the caller's text passes through
    // unchanged apart from its sort.
    st.lines = callerLines(sql.trimmed(), conditions);
    // The caller's own ORDER BY was cut off above, so the chosen column decides the sort;
    // firstOpening() keeps the caller's instead.
    st.lines << orderLine(in_.column, in_.descending);
    return st;
}

}  // namespace kv::ui
