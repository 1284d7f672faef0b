#include "registries/PartyRows.h"

#include "db/CommittedReads.h"
#include "db/DatabaseError.h"
#include "db/Statement.h"
#include "registries/BoundStatement.h"

#include <QHash>
#include <QSqlQuery>

#include <exception>

namespace kv::registries::PartyRows {

QSet<QString> colunasDaTabela(const QString& tabela)
{
    QSqlQuery q = executarComValores(QStringLiteral("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS "
                                                    "where RDB$RELATION_NAME = :T"),
                                     {{QStringLiteral("T"), tabela.toUpper()}});
    QSet<QString> colunas;
    while (db::nextRow(q))
        colunas.insert(q.value(0).toString());
    return colunas;
}

QVariantMap emMaiusculas(const QVariantMap& linha)
{
    QVariantMap m;
    for (auto it = linha.constBegin(); it != linha.constEnd(); ++it)
        m.insert(it.key().toUpper(), it.value());
    return m;
}

namespace {

// The columns of a table the saves write, read once on the main connection
// and kept until the layer forgets its kept statements (a schema change, the
// connection opened again): on a server every read of the catalogue is a
// statement and its fetches, twice a save. A table the database lacks is
// asked again.
QSet<QString> colunasGravaveis(const QString& tabela)
{
    struct Guardadas {
        quint64 geracao = 0;
        QHash<QString, QSet<QString>> porTabela;
    };
    thread_local Guardadas guardadas;
    const quint64 geracao = db::CommittedReads::forgettings();
    if (guardadas.geracao != geracao) {
        guardadas.porTabela.clear();
        guardadas.geracao = geracao;
    }
    const QString chave = tabela.toUpper();
    if (const auto it = guardadas.porTabela.constFind(chave); it != guardadas.porTabela.cend())
        return *it;
    QSet<QString> colunas = colunasDaTabela(tabela);
    if (!colunas.isEmpty())
        guardadas.porTabela.insert(chave, colunas);
    return colunas;
}

// The row's columns that the table has (upper case), less those excluded.
QStringList gravaveis(const QVariantMap& linha, const QString& tabela, const QStringList& fora)
{
    const QSet<QString> existentes = colunasGravaveis(tabela);
    QStringList nomes;
    for (auto it = linha.constBegin(); it != linha.constEnd(); ++it) {
        const QString n = it.key().toUpper();
        if (existentes.contains(n) && !fora.contains(n))
            nomes << n;
    }
    return nomes;
}

}  // namespace

void inserir(const QString& tabela, const QVariantMap& linha, const QStringList& fora)
{
    const QStringList nomes = gravaveis(linha, tabela, fora);
    QStringList marcas;
    for (const QString& n : nomes)
        marcas << QLatin1Char(':') + n;
    executarComValores(QStringLiteral("insert into %1 (%2) values (%3)")
                           .arg(tabela, nomes.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))),
                       emMaiusculas(linha));
}

void atualizar(const QString& tabela, const QVariantMap& linha, const QString& chave, const QStringList& fora)
{
    const QVariantMap valores = emMaiusculas(linha);
    const QString colunaChave = chave.toUpper();
    QStringList excluidas = fora;
    excluidas << colunaChave;
    QStringList partes;
    for (const QString& n : gravaveis(valores, tabela, excluidas))
        partes << QStringLiteral("%1 = :%1").arg(n);
    if (partes.isEmpty())
        return;
    executarComValores(QStringLiteral("update %1 set %2 where %3 = :%3")
                           .arg(tabela, partes.join(QStringLiteral(", ")), colunaChave),
                       valores);
}

void gravarNotas(const QString& tabela, const QString& colunaTexto, int cfcodigo, const QStringList& linhas)
{
    executarComValores(QStringLiteral("delete from %1 where CFCODIGO = :C").arg(tabela),
                       {{QStringLiteral("C"), cfcodigo}});
    for (const QString& linha : linhas)
        executarComValores(
            QStringLiteral("insert into %1 (CFCODIGO, %2) values (:C, :D)").arg(tabela, colunaTexto),
            {{QStringLiteral("C"), cfcodigo}, {QStringLiteral("D"), linha.left(70)}});
}

QStringList notas(const QString& tabela, const QString& colunaTexto, const QString& colunaNumero,
                  int cfcodigo)
{
    QSqlQuery q = executarComValores(QStringLiteral("select %1 from %2 where CFCODIGO = :C order by %3")
                                         .arg(colunaTexto, tabela, colunaNumero),
                                     {{QStringLiteral("C"), cfcodigo}});
    QStringList linhas;
    while (db::nextRow(q))
        linhas << q.value(0).toString();
    return linhas;
}

void gravarDetalhes(const Detalhe& d, int cfcodigo, const QList<QVariantMap>& linhas)
{
    QList<int> mantidos;
    for (const QVariantMap& l : linhas) {
        QVariantMap linha = emMaiusculas(l);
        linha.insert(QStringLiteral("CFCODIGO"), cfcodigo);
        int numero = linha.value(d.colunaNumero).toInt();
        if (numero == 0) {
            // The number drawn in the insert itself and given back by it:
            // one statement where a draw and an insert were two (on a
            // server, each a round trip and the draw's fetch another).
            const QStringList nomes = gravaveis(linha, d.tabela, {d.colunaNumero});
            QStringList marcas;
            for (const QString& n : nomes)
                marcas << QLatin1Char(':') + n;
            QSqlQuery q = executarComValores(
                QStringLiteral("insert into %1 (%2, %3) values (%4, gen_id(%5, 1)) returning %3")
                    .arg(d.tabela, nomes.join(QLatin1Char(',')), d.colunaNumero,
                         marcas.join(QLatin1Char(',')), d.gerador),
                linha);
            if (!db::nextRow(q))
                throw db::DatabaseError(QStringLiteral("The new row's number did not come back"), d.tabela);
            numero = q.value(0).toInt();
        } else {
            executarComValores(QStringLiteral("delete from %1 where CFCODIGO = :C and %2 = :R")
                                   .arg(d.tabela, d.colunaNumero),
                               {{QStringLiteral("C"), cfcodigo}, {QStringLiteral("R"), numero}});
            inserir(d.tabela, linha);
        }
        mantidos << numero;
    }
    // The stored rows no longer listed, in one delete where a read of them
    // and a delete each were (the engine takes a list of at most 1,500
    // values: past a thousand rows they are read and deleted one by one).
    QVariantMap valores = {{QStringLiteral("C"), cfcodigo}};
    QStringList marcas;
    constexpr int kLista = 1000;
    for (int i = 0; i < int(mantidos.size()) && i < kLista; ++i) {
        const QString nome = QStringLiteral("K%1").arg(i);
        marcas << QLatin1Char(':') + nome;
        valores.insert(nome, mantidos[i]);
    }
    if (mantidos.size() > kLista) {
        QSqlQuery q = executarComValores(
            QStringLiteral("select %1 from %2 where CFCODIGO = :C").arg(d.colunaNumero, d.tabela), valores);
        QList<int> apagar;
        while (db::nextRow(q))
            if (!mantidos.contains(q.value(0).toInt()))
                apagar << q.value(0).toInt();
        for (int r : apagar)
            executarComValores(QStringLiteral("delete from %1 where CFCODIGO = :C and %2 = :R")
                                   .arg(d.tabela, d.colunaNumero),
                               {{QStringLiteral("C"), cfcodigo}, {QStringLiteral("R"), r}});
        return;
    }
    executarComValores(marcas.isEmpty()
                           ? QStringLiteral("delete from %1 where CFCODIGO = :C").arg(d.tabela)
                           : QStringLiteral("delete from %1 where CFCODIGO = :C and %2 not in (%3)")
                                 .arg(d.tabela, d.colunaNumero, marcas.join(QLatin1Char(','))),
                       valores);
}

QString tabelaComLinhas(const QStringList& tabelas, int cfcodigo)
{
    for (const QString& tabela : tabelas) {
        try {
            if (colunasDaTabela(tabela).isEmpty())
                continue;
            QSqlQuery q =
                executarComValores(QStringLiteral("select count(*) from %1 where CFCODIGO = :C").arg(tabela),
                                   {{QStringLiteral("C"), cfcodigo}});
            if (!db::nextRow(q) || q.value(0).toLongLong() > 0)
                return tabela;
        } catch (const std::exception&) {
            return tabela;  // unreadable: in use until shown otherwise
        }
    }
    return {};
}

}  // namespace kv::registries::PartyRows
