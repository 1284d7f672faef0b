/*
 * Holds the rows a definition prints. The constructor reads the main query in full; after that
 * irPara chooses the main row, and the secondaries are read on demand for it through
 * lerSecundaria, which both secundaria and contarSecundaria use. A database failure is shown once
 * and turned into empty rows, so callers see no exception from it.
 */
#include "reportgen/XmlReportData.h"

#include "db/DatabaseError.h"
#include "db/ReadOnlyQuery.h"
#include "platform/MessageService.h"

#include <QRegularExpression>

namespace kv::reportgen {

namespace {

const QString kGerador = QStringLiteral("Gerador");

void ler(db::ReadOnlyQuery& q, TMontTab::Linhas& destino)
{
    destino = {};
    for (int i = 0; i < q.fieldCount(); ++i) {
        destino.nomes << q.fieldName(i);
        // When two columns share a name, the first one answers for it.
        if (!destino.indice.contains(q.fieldName(i).toUpper()))
            destino.indice.insert(q.fieldName(i).toUpper(), i);
    }
    while (q.next())
        destino.linhas.push_back(q.row());
    // Set only after the last row is read, so a failure halfway never leaves the rows marked open.
    destino.aberta = true;
}

// The :NAME markers of a secondary's statement.
QStringList marcadores(const QString& sql)
{
    static const QRegularExpression re(QStringLiteral(":([A-Za-z][A-Za-z0-9_$]*)"));
    QStringList nomes;
    for (auto it = re.globalMatch(sql); it.hasNext();)
        nomes << it.next().captured(1);
    nomes.removeDuplicates();
    return nomes;
}

}  // namespace

QVariant TMontTab::Linhas::valor(int linha, const QString& campo) const
{
    const int c = indice.value(campo.trimmed().toUpper(), -1);
    if (c < 0 || linha < 0 || linha >= int(linhas.size()))
        return {};
    return linhas[size_t(linha)].value(c);
}

// falhou_ and secundarias_ take their sizes from tabelas_, not from the moved argument, so
// tabelas_ must stay declared before them in the class.
TMontTab::TMontTab(TabelasDoRelatorio tabelas, const QVariantMap& parametros)
    : tabelas_(std::move(tabelas)), falhou_(size_t(tabelas_.secundarias.size()), false),
      secundarias_(size_t(tabelas_.secundarias.size()))
{
    for (int i = 0; i < tabelas_.secundarias.size(); ++i) {
        secundarias_[size_t(i)].nomTab = tabelas_.secundarias[i].nomTab;
        secundarias_[size_t(i)].apelido = tabelas_.secundarias[i].apelido;
        secundarias_[size_t(i)].descricoes = tabelas_.secundarias[i].descricoes;
    }
    try {
        db::ReadOnlyQuery q(tabelas_.sql, parametros);
        q.open();
        ler(q, principal_);
    } catch (const db::DatabaseError&) {
        // Drops rows read before the failure: total() is then 0 and fim() is true at once.
        principal_ = {};
        MessageService::error(kGerador, QString::fromUtf8("Não foi possível abrir a tabela mestre !"));
    }
}

// Defined here because destroying the unique_ptr members needs the complete ReadOnlyQuery.
TMontTab::~TMontTab() = default;

bool TMontTab::temSecundaria(const QString& nomTab) const
{
    for (const TabelasDoRelatorio::Secundaria& s : tabelas_.secundarias)
        if (s.nomTab.compare(nomTab.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Looks in the kept rows, then in the last row read, and only then runs the statement. A reference
// into lidas_ is overwritten when the same secondary is read for another main row.
const TMontTab::Linhas& TMontTab::lerSecundaria(int indice, int linha)
{
    if (const auto g = guardadas_.find({indice, linha}); g != guardadas_.end())
        return g->second;
    auto it = lidas_.find(indice);
    if (it != lidas_.end() && it->second.first == linha)
        return it->second.second;
    // The entry is made before the query runs, so a failed or out-of-range row is remembered as
    // empty.
    auto& destino = lidas_[indice] = {linha, Linhas{}};
    if (falhou_[size_t(indice)] || linha < 0 || linha >= total())
        return destino.second;
    const TabelasDoRelatorio::Secundaria& s = tabelas_.secundarias[indice];
    // Each parameter takes the main row's column of the same name.
    QVariantMap valores;
    for (const QString& nome : marcadores(s.sql))
        valores.insert(nome, principal_.valor(linha, nome));
    try {
        auto& q = secundarias_[size_t(indice)].consulta;
        if (!q)
            q = std::make_unique<db::ReadOnlyQuery>(s.sql);
        q->rerun(valores);
        ler(*q, destino.second);
        // The pages are counted over every main row before any is printed:
        // its rows are kept rather than read a second time.
        if (linhasGuardadas_ + destino.second.linhas.size() <= kGuardadas) {
            // Counted before the move, which empties destino. With 199,990 rows kept, a set of 20
            // stays in lidas_ only, while a later set of 5 is still kept.
            linhasGuardadas_ += destino.second.linhas.size();
            return guardadas_[{indice, linha}] = std::move(destino.second);
        }
    } catch (const db::DatabaseError&) {
        // One failure stops this secondary for the rest of the report, so the message is not
        // repeated for the remaining main rows.
        falhou_[size_t(indice)] = true;
        destino.second = {};
        MessageService::error(kGerador, QString::fromUtf8("Não foi possível abrir a tabela !"));
    }
    return destino.second;
}

const TMontTab::Linhas& TMontTab::secundaria(const QString& nomTab)
{
    static const Linhas vazia;
    for (int i = 0; i < tabelas_.secundarias.size(); ++i)
        if (tabelas_.secundarias[i].nomTab.compare(nomTab.trimmed(), Qt::CaseInsensitive) == 0)
            return lerSecundaria(i, atual_);
    return vazia;
}

int TMontTab::contarSecundaria(const QString& nomTab, int linha)
{
    for (int i = 0; i < tabelas_.secundarias.size(); ++i) {
        if (tabelas_.secundarias[i].nomTab.compare(nomTab.trimmed(), Qt::CaseInsensitive) != 0)
            continue;
        // Counts are remembered even for rows too many to keep, so asking again does not rerun the
        // statement. atual_ is not moved.
        const auto chave = std::make_pair(i, linha);
        if (const auto it = contagens_.find(chave); it != contagens_.end())
            return it->second;
        const int n = int(lerSecundaria(i, linha).linhas.size());
        contagens_[chave] = n;
        return n;
    }
    return 0;
}

}  // namespace kv::reportgen
