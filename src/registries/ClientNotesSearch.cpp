/*
 * Searches the notes of clients for the screen and prints them as a service history. One data set
 * lists the clients that have matching notes, another the notes of one client, and the report runs
 * a query of its own over the same tables. Conditions are added to a statement together with their
 * values, and a period counts only when both of its dates are valid. The report reads rows sorted
 * by its two group keys and starts a heading whenever one of them changes, so sort order and
 * headings depend on each other.
 */
#include "registries/ClientNotesSearch.h"

#include "common/DocumentNumbers.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Statement.h"
#include "registries/ReportLines.h"
#include "registries/ReportLogo.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariantMap>

namespace kv::registries {

namespace {

// A statement under construction together with its values, so that neither is added without the
// other.
struct Condicoes {
    QString sql;
    QVariantMap valores;
    // Begins with " and ", so sql must already end in a complete condition when it is called.
    void e(const QString& condicao, const QString& nome, const QVariant& valor)
    {
        sql += QStringLiteral(" and ") + condicao;
        valores.insert(nome, valor);
    }
};

// One date alone does not limit anything: the period is then ignored as a whole.
bool comPeriodo(const ClientNotesFilter& f)
{
    return f.inicial.isValid() && f.final.isValid();
}

// Every reading of the screen's data sets passes here: closing and clearing first keeps the
// parameters of the previous search out of the new statement.
void abrir(db::DataSet& ds, const QString& sql, const QVariantMap& valores)
{
    ds.close();
    ds.clearParams();
    ds.setSql(sql);
    for (auto it = valores.constBegin(); it != valores.constEnd(); ++it)
        ds.setParam(it.key(), it.value());
    ds.open();
}

// Ends in "where ", so a condition must follow directly. The inner join leaves out clients without
// notes, and min() reduces the rest to one class: notes of classes 3, 1 and 3 give one line with
// class 1.
const QString kConsultaClientes =
    QStringLiteral("select a.cl_reduzido, a.cl_razao, a.cl_fantasia, a.cl_cnpj, a.cl_cpf, a.cfcodigo, "
                   "min(b.class_obscliente_registro) classe from clientes a inner join obscliente b on "
                   "a.cfcodigo = b.cfcodigo "
                   "where ");
// Has to name every column of the select above except the min(); a column added there must be
// added here as well, or the database refuses the statement.
const QString kAgrupar =
    QStringLiteral(" group by a.cl_reduzido, a.cl_razao, a.cl_fantasia, a.cl_cnpj, a.cl_cpf, a.cfcodigo");

}  // namespace

db::DataSet* ClientNotesSearch::criarClientes(QObject* parent)
{
    auto* ds = new db::DataSet(parent);
    return ds;
}

db::DataSet* ClientNotesSearch::criarObservacoes(QObject* parent)
{
    auto* ds = new db::DataSet(parent);
    // Calculated from DATA and HORA, which the statement of lerObservacoes therefore has to
    // select.
    ds->addCalculatedField(QStringLiteral("DataHora"), [](const db::DataSet& d) {
        return d.value(QStringLiteral("DATA")).toDate().toString(QStringLiteral("dd/MM/yyyy")) +
               QLatin1Char(' ') +
               d.value(QStringLiteral("HORA")).toTime().toString(QStringLiteral("hh:mm:ss"));
    });
    return ds;
}

// The conditions on class and period act on the notes before they are grouped. A client is listed
// when at least one note matches, and its class is the lowest among the matching ones.
void ClientNotesSearch::lerClientes(db::DataSet& clientes, const ClientNotesFilter& f)
{
    Condicoes c;
    c.sql = kConsultaClientes + QStringLiteral("a.cecodemp = :EMPRESA");
    c.valores.insert(QStringLiteral("EMPRESA"), f.empresa);
    if (!f.reduzido.trimmed().isEmpty())
        c.e(QStringLiteral("a.cl_reduzido = :REDUZIDO"), QStringLiteral("REDUZIDO"), f.reduzido.trimmed());
    if (!f.classificacao.trimmed().isEmpty())
        c.e(QStringLiteral("b.class_obscliente_registro = :CLASSE"), QStringLiteral("CLASSE"),
            f.classificacao.trimmed().toInt());
    if (comPeriodo(f)) {
        // Both ends are included, so the same day twice searches that one day.
        c.e(QStringLiteral("b.data >= :INICIAL"), QStringLiteral("INICIAL"), f.inicial);
        c.e(QStringLiteral("b.data <= :FINAL"), QStringLiteral("FINAL"), f.final);
    }
    // SQL demands this sequence: all conditions, then the grouping, then the order.
    c.sql += kAgrupar;
    c.sql += f.porCliente ? QStringLiteral(" order by a.cfcodigo, classe")
                          : QStringLiteral(" order by classe, a.cfcodigo");
    abrir(clientes, c.sql, c.valores);
}

void ClientNotesSearch::lerClienteDoCadastro(db::DataSet& clientes, int cliente, const QDate& inicial,
                                             const QDate& final)
{
    // No client chosen yet: a null code never satisfies the join, so the data set opens with its
    // columns and no rows.
    if (cliente == 0) {
        abrir(clientes, kConsultaClientes + QStringLiteral("a.cfcodigo is null") + kAgrupar, {});
        return;
    }
    // Here the period always applies, without the test of comPeriodo, so the caller has to bring
    // both dates. There is no condition on the company, as the client's code already decides.
    abrir(clientes,
          kConsultaClientes + QStringLiteral("a.cfcodigo = :CLIENTE and b.data between :INICIAL and :FINAL") +
              kAgrupar,
          {{QStringLiteral("CLIENTE"), cliente},
           {QStringLiteral("INICIAL"), inicial},
           {QStringLiteral("FINAL"), final}});
}

// Takes the class and the period from the filter and the client from its own parameter, so it can
// follow the line selected in the list of clients.
void ClientNotesSearch::lerObservacoes(db::DataSet& observacoes, int cliente, const ClientNotesFilter& f)
{
    const bool comClasse = !f.classificacao.trimmed().isEmpty();
    Condicoes c;
    c.sql =
        QStringLiteral("select o.obs_registro, o.data, o.hora, o.histreduzido, o.observacao, o.us_registro, "
                       "c.descricao from obscliente o ") +
        (comClasse ? QStringLiteral("inner") : QStringLiteral("left outer")) +
        QStringLiteral(
            " join class_obscliente c on c.class_obscliente_registro = o.class_obscliente_registro "
            "where o.cfcodigo = :CLIENTE");
    c.valores.insert(QStringLiteral("CLIENTE"), cliente);
    if (comClasse)
        c.e(QStringLiteral("o.class_obscliente_registro = :CLASSE"), QStringLiteral("CLASSE"),
            f.classificacao.trimmed().toInt());
    if (comPeriodo(f)) {
        c.e(QStringLiteral("o.data >= :INICIAL"), QStringLiteral("INICIAL"), f.inicial);
        c.e(QStringLiteral("o.data <= :FINAL"), QStringLiteral("FINAL"), f.final);
    }
    abrir(observacoes, c.sql + QStringLiteral(" order by o.obs_registro"), c.valores);
}

// A text of 250 characters gives lines of 107, 107 and 36. Five parts are the limit, 535
// characters in all, and what lies beyond is not printed. The first part is returned even when
// empty, while later ones that are blank are skipped.
QStringList ClientNotesSearch::linhasDoTexto(const QString& texto)
{
    QStringList linhas{texto.left(107)};
    for (int i = 1; i < 5; ++i) {
        const QString parte = texto.mid(i * 107, 107);
        if (!parte.trimmed().isEmpty())
            linhas << parte;
    }
    return linhas;
}

// Gives five lines, in the order name, address, postal code with telephones, tax numbers, site. An
// unknown company gives an empty list, and the page heading then starts directly with its own
// lines.
QStringList ClientNotesSearch::cabecalhoEmpresa(const QString& empresa)
{
    QSqlQuery q =
        db::executeStatement(db::connection(), QStringLiteral("select * from EMPRESAS where CECODEMP = :E"),
                             [&](const QString&) -> std::optional<QVariant> { return empresa; });
    if (!db::nextRow(q))
        return {};
    auto v = [&](const char* c) { return q.value(QString::fromLatin1(c)).toString().trimmed(); };
    QStringList l;
    l << v("EM_RAZAO");
    l << v("EM_ENDERECO") + QStringLiteral(", ") + v("EM_NUMERO") + QStringLiteral(" - ") + v("EM_BAIRRO") +
             QStringLiteral("   ") + v("EM_COMPLEMENTO");
    const QString cep = v("EM_CEP");
    // The postal code is split after its fifth digit: "01310100" prints as "01310-100".
    QString fones = QStringLiteral("CEP: ") + cep.left(5) + QLatin1Char('-') + cep.mid(5, 3) +
                    QStringLiteral("  ") + v("EM_CIDADE") + QStringLiteral(" - ") + v("EM_ESTADO") +
                    QStringLiteral("  ");
    if (!v("EM_TELEFONE").isEmpty())
        fones += QStringLiteral("FONE: ") + FormatarTelefone(v("EM_TELEFONE"));
    fones += QStringLiteral("  ");
    if (!v("EM_FAX").isEmpty())
        fones += QStringLiteral("   FAX: ") + FormatarTelefone(v("EM_FAX"));
    l << fones;
    const QString cnpj = v("EM_CNPJ");
    QString fiscal = QStringLiteral("CNPJ: ");
    // The number may be stored in 15 positions with a leading zero or in 14: "012345678000195"
    // prints as 012.345.678/0001-95 and "12345678000195" as 12.345.678/0001-95. The pieces are cut
    // by position, so the stored value must be bare digits.
    if (cnpj.size() == 15)
        fiscal += cnpj.left(3) + QLatin1Char('.') + cnpj.mid(3, 3) + QLatin1Char('.') + cnpj.mid(6, 3) +
                  QLatin1Char('/') + cnpj.mid(9, 4) + QLatin1Char('-') + cnpj.mid(13, 2);
    else
        fiscal += cnpj.left(2) + QLatin1Char('.') + cnpj.mid(2, 3) + QLatin1Char('.') + cnpj.mid(5, 3) +
                  QLatin1Char('/') + cnpj.mid(8, 4) + QLatin1Char('-') + cnpj.mid(12, 2);
    if (!v("EM_INSCESTADUAL").isEmpty())
        fiscal += QStringLiteral("   IE: ") + v("EM_INSCESTADUAL");
    l << fiscal;
    QString site = QStringLiteral("Site: ") + v("EM_SITE");
    if (!v("EM_EMAIL").isEmpty())
        site += QStringLiteral("          Email: ") + v("EM_EMAIL");
    l << site;
    return l;
}

// The company printed at the top and the one whose clients are searched are separate:
// empresaCabecalho and f.empresa may differ. Of the filter, the report uses the company, the
// period, the client and the order; the class and the short code do not limit it.
ui::ReportDocument ClientNotesSearch::relatorio(const QString& empresaCabecalho, const ClientNotesFilter& f,
                                                const QString& usuario)
{
    QVariantMap v{{QStringLiteral("EMPRESA"), f.empresa}};
    // Both joins are inner, so a note without a classification does not appear in the report,
    // although the screen's list of notes can show it.
    QString sql = QStringLiteral(
        "select o.*, l.cl_razao, c.descricao from obscliente o join clientes l on l.cfcodigo = o.cfcodigo "
        "join class_obscliente c on c.class_obscliente_registro = o.class_obscliente_registro "
        "where l.cecodemp = :EMPRESA");
    if (comPeriodo(f)) {
        sql += QStringLiteral(" and o.data >= :INICIAL and o.data <= :FINAL");
        v.insert(QStringLiteral("INICIAL"), f.inicial);
        v.insert(QStringLiteral("FINAL"), f.final);
    }
    if (f.cliente != 0) {
        sql += QStringLiteral(" and o.cfcodigo = :CLIENTE");
        v.insert(QStringLiteral("CLIENTE"), f.cliente);
    }
    // The order begins with the outer group, then the inner one, then date and time. The code
    // stands next to each name so that two clients with the same name do not mix their notes,
    // which would repeat their headings.
    sql += f.porCliente ? QStringLiteral(" order by l.cl_razao, o.cfcodigo, c.descricao, "
                                         "o.class_obscliente_registro, o.data, o.hora")
                        : QStringLiteral(" order by c.descricao, o.class_obscliente_registro, l.cl_razao, "
                                         "o.cfcodigo, o.data, o.hora");
    QSqlQuery q =
        db::executeStatement(db::connection(), sql, [&](const QString& nome) -> std::optional<QVariant> {
            const auto it = v.constFind(nome.toUpper());
            if (it == v.constEnd())
                return std::nullopt;
            return *it;
        });

    ui::ReportDocument doc;
    doc.title = QStringLiteral("HISTORICO DE ATENDIMENTO AO CLIENTE");
    const QStringList empresa = cabecalhoEmpresa(empresaCabecalho);
    // Taken once, before the pages are written, so that every page shows the same time of issue.
    const QDateTime agora = QDateTime::currentDateTime();
    // This function writes the heading of a page. It uses the company lines and the time read
    // above by reference, so that a new page costs no further query.
    ReportLines out(doc, [&](ReportLines& o) {
        for (int i = 0; i < empresa.size(); ++i)
            o.linha(empresa.at(i), i == 0);
        // The last three texts go in with one call, so a percent sign with a digit in one of them
        // is not taken for a place to fill.
        o.linha(QStringLiteral("Página Nº : %1   Emissão...: %2   Hora..........: %3   Usuário....: %4")
                    .arg(o.pagina())
                    .arg(agora.date().toString(QStringLiteral("dd/MM/yyyy")),
                         agora.time().toString(QStringLiteral("hh:mm:ss")), usuario));
        o.linha(QStringLiteral("RELACIONAMENTO COM OS CLIENTES"), true);
        o.linha(QString(107, QLatin1Char('=')));
    });
    out.linha(QString());
    QString externo, interno;
    while (db::nextRow(q)) {
        const QString cliente = q.value(QStringLiteral("CFCODIGO")).toString();
        const QString classe = q.value(QStringLiteral("CLASS_OBSCLIENTE_REGISTRO")).toString();
        // The two orders of the report differ only in which code is the outer key; the headings
        // below swap their texts in the same way.
        const QString chaveExterna = f.porCliente ? cliente : classe;
        const QString chaveInterna = f.porCliente ? classe : cliente;
        const QString razao =
            QStringLiteral("Razão Social: ") + q.value(QStringLiteral("CL_RAZAO")).toString().trimmed();
        const QString tipo =
            QStringLiteral("Classificação: ") + q.value(QStringLiteral("DESCRICAO")).toString().trimmed();
        // Clearing the inner key forces its heading to appear again: when client 10 ends with
        // class 2 and client 11 begins with class 2, the second one still gets its class line.
        if (chaveExterna != externo) {
            externo = chaveExterna;
            interno.clear();
            out.linha(QString());
            out.linha(f.porCliente ? razao : tipo, true);
        }
        // The column titles belong to the inner group and are repeated with it. Their widths, 18
        // and 42, set where the summary and the remarks begin.
        if (chaveInterna != interno) {
            interno = chaveInterna;
            out.linha(QStringLiteral("  ") + (f.porCliente ? tipo : razao), true);
            out.linha(QStringLiteral("  ") + ReportLines::coluna(QStringLiteral("Data e Hora"), 18) +
                          ReportLines::coluna(QStringLiteral("Histórico"), 42) +
                          QStringLiteral("Observações"),
                      true);
        }
        // Without seconds, date and time take 16 characters and fit the 18 of their column with
        // two to spare.
        const QString dataHora =
            q.value(QStringLiteral("DATA")).toDate().toString(QStringLiteral("dd/MM/yyyy")) +
            QLatin1Char(' ') + q.value(QStringLiteral("HORA")).toTime().toString(QStringLiteral("hh:mm"));
        out.linha(QStringLiteral("  ") + ReportLines::coluna(dataHora, 18) +
                  q.value(QStringLiteral("HISTREDUZIDO")).toString());
        // The full text goes below the line with date and summary, over as many lines as
        // linhasDoTexto returns, each indented by two blanks.
        for (const QString& l : linhasDoTexto(q.value(QStringLiteral("OBSERVACAO")).toString()))
            out.linha(QStringLiteral("  ") + l);
    }
    // The workstation company's logo, read as the report is made, at the
    // right of every page's company header; none when it has no logo.
    ReportLogo::desenhar(doc, ReportLogo::carregar(), ReportLogo::caixaDireita(doc, 0.4, 0.6));
    return doc;
}

}  // namespace kv::registries
