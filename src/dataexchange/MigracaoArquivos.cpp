#include "dataexchange/MigracaoArquivos.h"

#include "common/Formatting.h"
#include "db/DatabaseError.h"
#include "db/Statement.h"
#include "dataexchange/ImportacaoTransportadoras.h"
#include "registries/BoundStatement.h"

#include <QFileInfo>
#include <QSqlQuery>

namespace kv::dataexchange::versaoanterior {

const QStringList& camposCfa()
{
    static const QStringList c{"CF_CFC", "CF_CGC", "CF_COE", "CF_CAD", "CF_RSO", "CF_EDR",
                               "CF_BAI", "CF_CEP", "CF_CID", "CF_EST", "CF_TEL", "CF_TL2",
                               "CF_FAX", "CF_INS", "CF_CCM", "CF_CNO", "CF_CNT"};
    return c;
}

const QStringList& camposDra()
{
    static const QStringList c{"DR_CDR", "DR_DDR", "DR_DEB", "DR_CRE"};
    return c;
}

const QStringList& camposTitulos()
{
    static const QStringList c{"PR_CGC",  "PR_CNT",  "PR_CPG",  "PR_DOC", "PR_DEM", "PR_DVC",
                               "PR_CHE",  "PR_VIN",  "PR_VJU",  "PR_VLR", "PR_DPG", "PR_OBS",
                               "PR_OBS2", "PR_OBS3", "PR_OBS4", "PR_COE", "PR_CHN", "PR_CDR"};
    return c;
}

// Opens an old file, refusing it with the message of its kind when it does
// not open at all; a file that opens but lacks a field names the field.
std::unique_ptr<TabelaDbf> abrirArquivo(const QString& caminho, const QString& mensagem,
                                        const QStringList& campos)
{
    std::unique_ptr<TabelaDbf> t;
    try {
        t = std::make_unique<TabelaDbf>(caminho);
    } catch (const ErroDbf& e) {
        throw ErroDbf(mensagem + "\n" + e.mensagem());
    }
    t->exigirCampos(campos);
    return t;
}

std::unique_ptr<TabelaDbf> abrirCfa(const QString& pasta)
{
    return abrirArquivo(ArquivoClientesFornecedores(pasta),
                        QStringLiteral("Erro ao Abrir a Tabela de Cliente Fornecedor"), camposCfa());
}

std::unique_ptr<TabelaDbf> abrirDra(const QString& pasta)
{
    return abrirArquivo(ArquivoReceitasDespesas(pasta), QStringLiteral("Erro ao Abrir Tabela de REceita"),
                        camposDra());
}

std::unique_ptr<TabelaDbf> abrirTitulos(const QString& caminho)
{
    return abrirArquivo(caminho, QStringLiteral("Erro ao Abrir Tabela de Contas a Receber"), camposTitulos());
}

QString mensagemCampo(const TabelaDbf& t, const QString& campo)
{
    return QString::fromUtf8("Arquivo %1, registro %2, campo %3: valor \"%4\" inválido.")
        .arg(QFileInfo(t.caminho()).fileName())
        .arg(t.registro())
        .arg(campo.toUpper(), t.texto(campo).trimmed());
}

// A number as the old file holds it: a blank one is 0; a decimal comma reads
// as a point.
Decimal numero(const TabelaDbf& t, const QString& campo)
{
    const QVariant v = t.valor(campo);
    if (v.isNull())
        return Decimal();
    if (v.metaType() == QMetaType::fromType<Decimal>())
        return v.value<Decimal>();
    QString s = v.toString().trimmed();
    if (s.isEmpty())
        return Decimal();
    s.replace(',', '.');
    try {
        return Decimal::fromString(s);
    } catch (const std::exception&) {
        throw ErroDbf(mensagemCampo(t, campo));
    }
}

// A date field, or a text one as dd/mm/yyyy; null when blank.
QDate data(const TabelaDbf& t, const QString& campo)
{
    const QVariant v = t.valor(campo);
    if (v.isNull())
        return {};
    if (v.metaType() == QMetaType::fromType<QDate>())
        return v.toDate();
    const QString s = v.toString().trimmed();
    if (s.isEmpty() || SomenteNumeros(s).isEmpty())
        return {};
    const QDate d = QDate::fromString(s, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw ErroDbf(mensagemCampo(t, campo));
    return d;
}

// The whole number of a code field, 0 when blank.
int inteiro(const TabelaDbf& t, const QString& campo)
{
    const QVariant v = t.valor(campo);
    if (v.isNull())
        return 0;
    if (v.metaType() == QMetaType::fromType<Decimal>())
        return int(v.value<Decimal>().toString(0).toLongLong());
    const QString s = v.toString().trimmed();
    if (s.isEmpty())
        return 0;
    bool ok = false;
    const int n = s.toInt(&ok);
    if (!ok)
        throw ErroDbf(mensagemCampo(t, campo));
    return n;
}

QString textoCampo(const TabelaDbf& t, const QString& campo)
{
    const QVariant v = t.valor(campo);
    if (v.isNull())
        return {};
    if (v.metaType() == QMetaType::fromType<Decimal>())
        return v.value<Decimal>().toString();
    return v.toString();
}

QVariant dataOuHoje(const QDate& d)
{
    return d.isValid() ? d : QDate::currentDate();
}

QVariant dataOuNula(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QDate>());
}

QVariant dinheiro(const Decimal& d)
{
    return QVariant::fromValue(d);
}

int Larguras::de(const QString& tabela, const QString& coluna)
{
    auto it = tabelas_.find(tabela);
    if (it == tabelas_.end()) {
        QHash<QString, int> l;
        QSqlQuery q = registries::executarComValores(
            QStringLiteral(
                "select trim(rf.RDB$FIELD_NAME), f.RDB$CHARACTER_LENGTH from RDB$RELATION_FIELDS rf "
                "join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                "where rf.RDB$RELATION_NAME = :TABELA"),
            {{QStringLiteral("TABELA"), tabela}});
        while (db::nextRow(q))
            l.insert(q.value(0).toString(), q.value(1).toInt());
        it = tabelas_.insert(tabela, l);
    }
    return it->value(coluna.toUpper());
}

QVariant Larguras::texto(const QString& tabela, const QString& coluna, const QString& valor)
{
    const int largura = de(tabela, coluna);
    const QString t = TextoImportado(valor, largura > 0 ? largura : int(valor.size()));
    return t.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t);
}

bool deveParar(const AcompanhamentoMigracao& a)
{
    return a.parar && a.parar();
}

void avancar(const AcompanhamentoMigracao& a)
{
    if (a.avancar)
        a.avancar();
}

int contarNoPeriodo(TabelaDbf& t, const EscolhasMigracao& e)
{
    int n = 0;
    while (t.proximo()) {
        if (e.porEmissao) {
            const QDate d = data(t, QStringLiteral("PR_DEM"));
            if (!d.isValid() || d < e.de || d > e.ate)
                continue;
        }
        ++n;
    }
    return n;
}

bool noPeriodo(const TabelaDbf& t, const EscolhasMigracao& e)
{
    if (!e.porEmissao)
        return true;
    const QDate d = data(t, QStringLiteral("PR_DEM"));
    return d.isValid() && d >= e.de && d <= e.ate;
}

int contarLinhas(const QString& tabela)
{
    QSqlQuery q = registries::executarComValores(QStringLiteral("select count(*) from ") + tabela);
    return db::nextRow(q) ? q.value(0).toInt() : 0;
}

QString linhaPerdida(const QString& tabela)
{
    const int n = contarLinhas(tabela);
    return QStringLiteral("%1: %2 %3")
        .arg(tabela)
        .arg(n)
        .arg(n == 1 ? QStringLiteral("registro") : QStringLiteral("registros"));
}

void apagarTudo(const QString& tabela)
{
    registries::executarComValores(QStringLiteral("delete from ") + tabela);
}

int chaveDoGerador(const QString& procedimento)
{
    const QString sql = QStringLiteral("select REGISTRO from ") + procedimento;
    QSqlQuery q = registries::executarComValores(sql);
    if (!db::nextRow(q))
        throw db::DatabaseError(QStringLiteral("%1 gave no key").arg(procedimento), sql);
    return q.value(0).toInt();
}

}  // namespace kv::dataexchange::versaoanterior
