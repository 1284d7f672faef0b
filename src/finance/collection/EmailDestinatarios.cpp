/*
 * Builds the address list of an e-mail recipients picker and turns the lines chosen from it back
 * into one recipient string. The program name gives a kind, the kind gives the registers offered,
 * and kind plus register decide where LerEnderecosEmail reads: a union query on the main database
 * for kinds 1 and 2, the local company table otherwise. LinhaEmail and JuntarDestinatarios are a
 * pair, since the second cuts at the "|" the first writes.
 */
#include "finance/collection/EmailDestinatarios.h"

#include "common/ConfiguracaoGlobal.h"
#include "db/Statement.h"
#include "db/DatabaseError.h"
#include "platform/ParadoxTable.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace kv::finance_collection {

namespace {

// One register: its name, its address, the table (joined to its owner for
// contacts). Names and addresses are cut to the widths the list shows.
QString conjunto(const char* nome, const char* email, const char* tabela, int larguraNome = 60,
                 int larguraEmail = 70)
{
    // The names go in as SQL text because columns and tables cannot be bound as parameters, so
    // callers pass only literals. The first arg call fills %1 to %3 together, and the two numeric
    // calls then take the lowest markers left, %4 and %5.
    return QStringLiteral("select cast(%1 as varchar(%4)) as NOME, cast(%2 as varchar(%5)) as EMAIL from %3 "
                          "where %2 is not null and %2 <> ''")
        .arg(QLatin1String(nome), QLatin1String(email), QLatin1String(tabela))
        .arg(larguraNome)
        .arg(larguraEmail);
}

QString clientes()
{
    // A plain union drops repeated rows, so a contact with the same name and address as its client
    // is listed once.
    return conjunto("CL_FANTASIA", "CL_EMAIL_NEW", "CLIENTES") + QStringLiteral(" union ") +
           conjunto("CC.CC_NOME", "CC.CC_EMAIL",
                    "CLICONTATOS CC join CLIENTES C on C.CFCODIGO = CC.CFCODIGO");
}

QString fornecedores()
{
    return conjunto("FO_FANTASIA", "FO_EMAIL", "FORNECEDORES") + QStringLiteral(" union ") +
           conjunto("FC.FC_NOME", "FC.FC_EMAIL",
                    "FORCONTATOS FC join FORNECEDORES F on F.CFCODIGO = FC.CFCODIGO");
}

QString consulta(int tipo, const QString& registro)
{
    // An empty result means the kind has no such register; LerEnderecosEmail then returns an empty
    // list without running a query.
    const QString empresas = conjunto("EM_FANTASIA", "EM_EMAIL", "EMPRESAS");
    if (tipo == 1) {
        if (registro == QLatin1String("Clientes"))
            return clientes();
        if (registro == QLatin1String("Fornecedores"))
            return fornecedores();
        if (registro == QLatin1String("Empresas"))
            return empresas;
        if (registro == QLatin1String("Todos"))
            return clientes() + QStringLiteral(" union ") + fornecedores() + QStringLiteral(" union ") +
                   empresas;
    } else if (tipo == 2) {
        const QString colaboradores = conjunto("FU_NOME", "FU_EMAILCOMERCIAL", "FUNCIONARIOS");
        if (registro == QLatin1String("Colaboradores"))
            return colaboradores;
        if (registro == QLatin1String("Empresas"))
            return empresas;
        if (registro == QLatin1String("Todos"))
            return conjunto("EM_FANTASIA", "EM_EMAIL", "EMPRESAS", 80, 40) + QStringLiteral(" union ") +
                   conjunto("FU_NOME", "FU_EMAILCOMERCIAL", "FUNCIONARIOS", 80, 40);
    }
    return {};
}

QList<EnderecoEmail> empresasLocais()
{
    paradox::ParadoxTable table(configuracaoGlobal().dados, QStringLiteral("Empresa"));
    table.open();
    QList<EnderecoEmail> rows;
    for (table.first(); !table.eof(); table.next()) {
        const QString email = table.text(QStringLiteral("CEEmail")).trimmed();
        // An address of blanks only counts as missing here, because the text is trimmed before the
        // test.
        if (!email.isEmpty())
            rows.append({table.text(QStringLiteral("CEnfa")).left(60), email.left(70)});
    }
    table.close();
    // Sorted in memory, as the table is walked in its own order. The stable sort keeps companies
    // of the same name in the order they were read.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const EnderecoEmail& a, const EnderecoEmail& b) { return a.nome < b.nome; });
    return rows;
}

}  // namespace

int TipoProgramaEmail(const QString& nomePrograma)
{
    // An unknown program name falls through to 3, the kind that needs only the local table.
    if (nomePrograma.compare(QLatin1String("KVMARLO"), Qt::CaseInsensitive) == 0)
        return 1;
    if (nomePrograma.compare(QLatin1String("KVFOLHA"), Qt::CaseInsensitive) == 0)
        return 2;
    return 3;
}

QStringList RegistrosEmail(int tipoPrograma)
{
    switch (tipoPrograma) {
    case 1:
        return {QStringLiteral("Clientes"), QStringLiteral("Fornecedores"), QStringLiteral("Empresas"),
                QStringLiteral("Todos")};
    case 2:
        // The first item ("Ajuste") is a hidden button in the original layout.
        return {QStringLiteral("Colaboradores"), QStringLiteral("Empresas"), QStringLiteral("Todos")};
    default:
        return {QStringLiteral("Empresas")};
    }
}

QString RegistroInicialEmail(int tipoPrograma)
{
    return tipoPrograma == 1 ? QStringLiteral("Clientes") : QStringLiteral("Empresas");
}

QList<EnderecoEmail> LerEnderecosEmail(int tipoPrograma, const QString& registro)
{
    if (tipoPrograma != 1 && tipoPrograma != 2)
        return registro == QLatin1String("Empresas") ? empresasLocais() : QList<EnderecoEmail>{};
    const QString sql = consulta(tipoPrograma, registro);
    if (sql.isEmpty())
        return {};
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("Korvane")));
    // The position 1 sorts the whole union by its first column, NOME.
    if (!query.exec(sql + QStringLiteral(" order by 1")))
        throw db::DatabaseError(query.lastError().text(), sql);
    QList<EnderecoEmail> rows;
    while (db::nextRow(query))
        rows.append({query.value(0).toString(), query.value(1).toString()});
    return rows;
}

QString LinhaEmail(const EnderecoEmail& endereco)
{
    QString line = endereco.nome;
    // A name of 3 characters gets 32 blanks; one of 35 or more gets none, so its "|" stands
    // further right.
    while (line.size() <= 34)
        line += u' ';
    return line + QStringLiteral("  |") + endereco.email;
}

QString JuntarDestinatarios(const QStringList& linhas)
{
    QStringList addresses;
    // Nothing stands between the "|" and the address, so the rest of the line is the address
    // itself. A line without "|" gives -1 + 1 = 0 and is taken whole.
    for (const QString& line : linhas)
        addresses << line.mid(line.indexOf(u'|') + 1);
    return addresses.join(u';');
}

}  // namespace kv::finance_collection
