/*
 * Runs the accounting statements and hands their rows back in memory, for one title, for blocks of
 * titles or in step with a whole title selection. LinhasConsulta is the plain read the block and
 * single reads rest on. LinhasPorTitulo runs a one-title statement again for each block of keys,
 * whereas LinhasEmSequencia runs a rewritten statement once and deals its rows out over successive
 * calls. That second way depends on the lines coming in the very order of the titles, which
 * TextoLinhasDosTitulos builds into the statement. When the rewriting can't be done, ler gives
 * nullopt and the caller needs another way to read.
 */
#include "accounting/LeituraFontes.h"

#include "db/Connection.h"
#include "db/Statement.h"
#include "db/StatementShapes.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <stdexcept>

namespace kv::accounting {

// With `valores`, the same rows are also given as bare value lists, entry for entry with the
// result; what the list held before is dropped.
QList<QSqlRecord> LinhasConsulta(const QString& sql, const QVariantMap& p, QList<QVariantList>* valores)
{
    const QSqlDatabase banco = db::connection();
    QSqlQuery q = db::executeStatement(banco, sql, [&p](const QString& n) -> std::optional<QVariant> {
        if (!p.contains(n))
            return std::nullopt;
        return p.value(n);
    });
    // One record serves as the mould for all rows: its columns are set up once, its values are
    // overwritten at each row, and the append stores a copy.
    QSqlRecord linha = db::StatementShapes::columns(q, banco.connectionName(), sql);
    const int colunas = linha.count();
    QList<QSqlRecord> out;
    if (valores)
        valores->clear();
    QVariantList lista;
    while (db::nextRow(q)) {
        if (valores)
            lista.clear();
        for (int i = 0; i < colunas; ++i) {
            QVariant v = q.value(i);
            if (valores)
                lista << v;
            linha.setValue(i, std::move(v));
        }
        out << linha;
        if (valores)
            *valores << lista;
    }
    return out;
}

void CompletarColunasDoModelo(DadosHistorico& d, bool pagar)
{
    if (!d.semColunasDoModelo)
        return;
    const SelecaoFonte s = ColunasDoModeloDoTitulo(pagar, d.registro.toLongLong());
    const QList<QSqlRecord> linhas = LinhasConsulta(s.sql, s.parametros);
    // Cleared even when the title has no row, so that it isn't looked up again; its fields then
    // stay as they were.
    d.semColunasDoModelo = false;
    if (linhas.isEmpty())
        return;
    const QSqlRecord& r = linhas.first();
    d.emissao = r.value(QStringLiteral("TI_DTAEMISSAO")).toDate();
    d.vencimento = r.value(QStringLiteral("TI_DTAVENCIMENTO")).toDate();
    for (int i = 0; i < 4; ++i)
        d.observacoes[std::size_t(i)] =
            r.value(QStringLiteral("TI_OBSERVACAO%1").arg(i + 1)).toString().trimmed();
    d.portador = r.value(QStringLiteral("TI_PORTADOR")).toString().trimmed();
}

// Each title asked for gets an entry, with an empty list when it has no rows. The statement must
// return TI_REGISTRO, since rows are assigned by its text. An empty result means there were no
// titles or the statement lacks the marker.
QHash<QString, QList<QSqlRecord>> LinhasPorTitulo(const QString& sql, const QVariantList& titulos,
                                                  const QVariantMap& parametros)
{
    QHash<QString, QList<QSqlRecord>> out;
    const QString marca = QStringLiteral("= :Titulo");
    if (titulos.isEmpty() || !sql.contains(marca))
        return out;
    for (qsizetype inicio = 0; inicio < titulos.size(); inicio += kTitulosPorLeitura) {
        const qsizetype quantos = std::min<qsizetype>(kTitulosPorLeitura, titulos.size() - inicio);
        QVariantMap p = parametros;
        QStringList nomes;
        // Every block names the same number of parameters, so the statement text is the same for
        // all of them. If a block held 4, six titles would make a second block with `quantos` 2,
        // binding positions 4, 5, 5 and 5.
        for (int i = 0; i < kTitulosPorLeitura; ++i) {
            const QString nome = QStringLiteral("Titulo%1").arg(i);
            nomes << QLatin1Char(':') + nome;
            // The list is filled up with the last title again: a title
            // named twice adds no row.
            p.insert(nome, titulos[inicio + std::min<qsizetype>(i, quantos - 1)]);
        }
        // Done before the block is read: a title repeated in a later block starts again from an
        // empty list, so its rows aren't doubled.
        for (qsizetype i = 0; i < quantos; ++i)
            out.insert(titulos[inicio + i].toString(), {});
        QString texto = sql;
        texto.replace(marca, QStringLiteral("in (") + nomes.join(QStringLiteral(", ")) + QLatin1Char(')'));
        for (const QSqlRecord& linha : LinhasConsulta(texto, p)) {
            auto it = out.find(linha.value(QStringLiteral("TI_REGISTRO")).toString());
            if (it != out.end())
                it->append(linha);
        }
    }
    return out;
}

// Turns a one-title statement, whose lines table has the alias i, into one for all titles of a
// selection. For example, "from X i where i.TI_REGISTRO = :Titulo order by i.N" becomes "from
// (keys) tp inner join X i on (i.TI_REGISTRO = tp.TI_REGISTRO) where i.TI_REGISTRO =
// tp.TI_REGISTRO order by tp.TI_DTABAIXA, tp.TI_REGISTRO, i.N". Empty when the statement doesn't
// have this shape.
QString TextoLinhasDosTitulos(const QString& sql, const SelecaoFonte& titulos)
{
    const QString direta = QStringLiteral("i.TI_REGISTRO = :Titulo"),
                  pelasLinhas = QStringLiteral("i.TI_REGISTRO + 0 = :Titulo");
    // The title may be compared in either form, but just once: with a second marker, a single
    // replacement rule would not do. The form found is kept in the join.
    const bool linhasPrimeiro = sql.count(pelasLinhas) == 1;
    const QString& marca = linhasPrimeiro ? pelasLinhas : direta;
    if (titulos.chaves.isEmpty() || titulos.ordem.isEmpty() || sql.count(marca) != 1 ||
        (linhasPrimeiro && sql.contains(direta)))
        return {};
    const QString juncao = linhasPrimeiro ? QStringLiteral("i.TI_REGISTRO + 0 = tp.TI_REGISTRO")
                                          : QStringLiteral("i.TI_REGISTRO = tp.TI_REGISTRO");
    static const QRegularExpression tabela(QStringLiteral("\\bfrom\\s+(\\w+)\\s+i\\s"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression ordenacao(QStringLiteral("\\border\\s+by\\s"),
                                              QRegularExpression::CaseInsensitiveOption);
    QString texto = sql;
    texto.replace(marca, juncao);
    const QRegularExpressionMatch de = tabela.match(texto);
    if (!de.hasMatch())
        return {};
    // The selection's titles (and perhaps some its joins leave out, whose
    // rows the reader passes over), each title's lines reached by its key.
    texto.replace(de.capturedStart(), de.capturedLength(),
                  QStringLiteral("from (") + titulos.chaves + QStringLiteral(") tp inner join ") +
                      de.captured(1) + QStringLiteral(" i on (") + juncao + QStringLiteral(") "));
    QStringList ordem;
    for (const QString& c : titulos.ordem)
        ordem << QStringLiteral("tp.") + c;
    // The last "order by" is taken as the statement's own, since an earlier one may belong to a
    // subselect. The title columns go in front of its columns, which then sort only within a
    // title.
    QRegularExpressionMatch ultima;
    for (auto it = ordenacao.globalMatch(texto); it.hasNext();)
        ultima = it.next();
    if (ultima.hasMatch())
        texto.insert(ultima.capturedEnd(), ordem.join(QStringLiteral(", ")) + QStringLiteral(", "));
    else
        texto += QStringLiteral(" order by ") + ordem.join(QStringLiteral(", "));
    return texto;
}

LinhasEmSequencia::LinhasEmSequencia(const QString& sql, const SelecaoFonte& titulos,
                                     const QVariantMap& parametros)
    : texto_(TextoLinhasDosTitulos(sql, titulos)), parametros_(parametros)
{
    // The selection's values win over a parameter of the same name, because its keys statement is
    // now part of the text.
    for (auto it = titulos.parametros.constBegin(); it != titulos.parametros.constEnd(); ++it)
        parametros_.insert(it.key(), it.value());
}

// Reads forward only: `inicio` may not go back before the end of the last block. `chaves` lists
// the titles in the selection's order and `posicoes` gives each one's index in it. The query stays
// open between calls and is released when its rows run out.
std::optional<QHash<QString, QList<QSqlRecord>>>
LinhasEmSequencia::ler(qsizetype inicio, const QStringList& chaves, const QHash<QString, qsizetype>& posicoes)
{
    if (texto_.isEmpty() || inicio < lidos_ || inicio >= chaves.size())
        return std::nullopt;
    // Once the rows are over the titles left have none: the statement is
    // not run again for them.
    if (!consulta_ && !fim_) {
        const QSqlDatabase banco = db::connection();
        const QVariantMap& p = parametros_;
        consulta_ = db::executeStatement(banco, texto_, [&p](const QString& n) -> std::optional<QVariant> {
            if (!p.contains(n))
                return std::nullopt;
            return p.value(n);
        });
        linha_ = db::StatementShapes::columns(*consulta_, banco.connectionName(), texto_);
        colunaTitulo_ = linha_.indexOf(QStringLiteral("TI_REGISTRO"));
        // Without the key column no row can be assigned. Clearing the text makes later calls give
        // nullopt at once instead of running the statement again.
        if (colunaTitulo_ < 0) {
            texto_.clear();
            consulta_.reset();
            return std::nullopt;
        }
    }
    const qsizetype fimLeitura = std::min<qsizetype>(chaves.size(), inicio + kTitulosPorLeitura);
    QHash<QString, QList<QSqlRecord>> out;
    out.reserve(fimLeitura - inicio);
    for (qsizetype i = inicio; i < fimLeitura; ++i)
        out.insert(chaves[i], {});
    lidos_ = fimLeitura;
    // The row that ended the previous block was already fetched and can't be read again, so it
    // waits here. With blocks of 4, a row of title 6 met while reading 0 to 3 is held, then given
    // out by the call starting at 4. A call starting at 8 would drop it.
    if (seguinte_) {
        if (posicaoSeguinte_ >= fimLeitura)
            return out;
        if (posicaoSeguinte_ >= inicio)
            out[chaves[posicaoSeguinte_]].append(*seguinte_);
        seguinte_.reset();
    }
    const int colunas = linha_.count();
    while (!fim_) {
        if (!db::nextRow(*consulta_)) {
            fim_ = true;
            consulta_.reset();
            break;
        }
        // A title the list does not hold (one the selection's joins leave
        // out, or settled since it was read) has no place among them.
        const auto achado = posicoes.constFind(consulta_->value(colunaTitulo_).toString());
        if (achado == posicoes.constEnd())
            continue;
        // Equal positions are fine, as a title may have several lines. A lower one means the
        // orders disagree, and going on would silently lose lines of titles already handed out.
        const qsizetype posicao = *achado;
        if (posicao < posicaoSeguinte_)
            throw std::logic_error("As linhas dos títulos não seguem a ordem dos títulos.");
        posicaoSeguinte_ = posicao;
        // The rows of titles passed over are not built.
        if (posicao < inicio)
            continue;
        // Filled before the test of the block's end, because the row beyond it is the one to be
        // kept.
        for (int i = 0; i < colunas; ++i)
            linha_.setValue(i, consulta_->value(i));
        if (posicao >= fimLeitura) {
            seguinte_ = linha_;
            break;
        }
        out[chaves[posicao]].append(linha_);
    }
    return out;
}

RegistrosDasPartes LerRegistrosDasPartes()
{
    RegistrosDasPartes r;
    // As the engine's trim() reads a code: spaces only.
    const auto semEspacos = [](const QVariant& v) {
        QString t = v.toString();
        qsizetype inicio = 0, fim = t.size();
        while (inicio < fim && t.at(inicio) == QLatin1Char(' '))
            ++inicio;
        while (fim > inicio && t.at(fim - 1) == QLatin1Char(' '))
            --fim;
        return t.mid(inicio, fim - inicio);
    };
    try {
        for (const QSqlRecord& e : LinhasConsulta(
                 QStringLiteral("select CECODEMP, EM_FORNECEDORCOD, EM_CLIENTECOD from EMPRESAS"), {})) {
            const QString empresa = semEspacos(e.value(0));
            const QString fornecedores = semEspacos(e.value(1)), clientes = semEspacos(e.value(2));
            // A company without a register of its own choosing maps to itself, so a missing key
            // means only that the company wasn't read.
            r.fornecedores.insert(empresa, fornecedores.isEmpty() ? empresa : fornecedores);
            r.clientes.insert(empresa, clientes.isEmpty() ? empresa : clientes);
        }
    } catch (const std::exception&) {
        // A failed read gives empty maps, not half-filled ones. irParteDoTitulo then finds the
        // companies missing and falls back to the look-up inside the join.
        return {};
    }
    return r;
}

}  // namespace kv::accounting
