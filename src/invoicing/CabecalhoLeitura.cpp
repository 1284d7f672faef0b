#include "invoicing/CabecalhoLeitura.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/FirstValue.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Statement.h"
#include "invoicing/CamposCabecalho.h"
#include "invoicing/CarimbosNota.h"
#include "invoicing/TdmNotaSaida.h"

#include <algorithm>
#include <vector>
#include <optional>

namespace kv::invoicing {

void executarComando(const QString& sql, const QVariantMap& params)
{
    db::executeStatement(db::connection(QString::fromLatin1(db::kMainConnection)), sql,
                         [&](const QString& nome) -> std::optional<QVariant> {
                             for (auto it = params.cbegin(); it != params.cend(); ++it)
                                 if (it.key().compare(nome, Qt::CaseInsensitive) == 0)
                                     return *it;
                             return std::nullopt;
                         });
}

bool EmpresaDoSimples(const QString& empresa)
{
    const QVariantMap e = primeiraLinha(QStringLiteral("select EM_CRT from EMPRESAS where CECODEMP = :e"),
                                        {{QStringLiteral("e"), empresa}});
    return e.value(QStringLiteral("EM_CRT")).toString().trimmed() == QLatin1String("1");
}

QVariantMap primeiraLinha(const QString& sql, const QVariantMap& params)
{
    // Inside a span of repeated reads the first answer stands (the names as
    // the engine returns them are upper case already).
    if (RepeatedReads::current()) {
        const QVariantMap lida = firstRow(sql, params);
        const auto minuscula = [](const QString& nome) {
            return std::any_of(nome.cbegin(), nome.cend(), [](QChar c) { return c.isLower(); });
        };
        if (std::none_of(lida.keyBegin(), lida.keyEnd(), minuscula))
            return lida;  // shared, not copied: a configuration row has some 180 columns
        QVariantMap linha;
        for (auto it = lida.cbegin(); it != lida.cend(); ++it)
            linha.insert(it.key().toUpper(), it.value());
        return linha;
    }
    db::DataSet query(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        query.setParam(it.key(), it.value());
    query.open();
    QVariantMap linha;
    if (query.isEmpty())
        return linha;
    for (int i = 0; i < query.fieldCount(); ++i)
        linha.insert(query.fieldDef(i).name.toUpper(), query.field(i).value());
    return linha;
}

QList<QVariantMap> todasLinhas(const QString& sql, const QVariantMap& params)
{
    db::DataSet query(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        query.setParam(it.key(), it.value());
    query.open();
    // The columns' names are the same at every row: upper-cased and put in
    // the map's order once, so that each row's map is built from its end.
    // Columns of the same name keep their order: the last one's value stands.
    struct Coluna {
        QString nome;
        int indice;
    };
    std::vector<Coluna> colunas;
    for (int i = 0; i < query.fieldCount(); ++i)
        colunas.push_back({query.fieldDef(i).name.toUpper(), i});
    std::stable_sort(colunas.begin(), colunas.end(),
                     [](const Coluna& a, const Coluna& b) { return a.nome < b.nome; });
    QList<QVariantMap> linhas;
    for (query.first(); !query.eof(); query.next()) {
        QVariantMap linha;
        for (const Coluna& c : colunas)
            linha.insert(linha.cend(), c.nome, query.field(c.indice).value());
        linhas << linha;
    }
    return linhas;
}

QString textoDe(const QVariantMap& linha, const char* coluna)
{
    return linha.value(QLatin1String(coluna)).toString().trimmed();
}

int inteiroDe(const QVariantMap& linha, const char* coluna)
{
    return codigoDigitado(textoDe(linha, coluna));
}

int codigoDigitado(const QString& texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (ok)
        return n;
    // A stored number may come back as "7.0" from a DOUBLE column.
    const double d = texto.trimmed().toDouble(&ok);
    return ok ? static_cast<int>(d) : 0;
}

const QString& empresaAtual()
{
    return configuracaoEmpresa().CECODEMP;
}

QVariantMap linhaConfiguracao(const QString& empresa)
{
    return primeiraLinha(
        QStringLiteral("select * from CODIGOS where CECODEMP = :empresa order by CO_REGISTRO"),
        {{QStringLiteral("empresa"), empresa}});
}

int tipoEmissaoNfe(const QString& empresa)
{
    const int tipo = inteiroDe(linhaConfiguracao(empresa), "NFE_TIPO_EMISSAO");
    return tipo == 0 ? 1 : tipo;
}

void proporCarimbo(TdmNotaSaida& dm, int carimbo, int sequencia)
{
    if (carimbo == 0)
        return;
    const QVariantMap c =
        primeiraLinha(QStringLiteral("select CR_REGISTRO from CARIMBOSNF where CR_REGISTRO = :c"),
                      {{QStringLiteral("c"), carimbo}});
    if (c.isEmpty())
        return;
    const int slot = sequencia >= 2 && sequencia <= 5 ? sequencia : 1;
    dm.formulario.tela.carimbosPropostos[slot - 1] = carimbo;
    if (!dm.QuNfSaida.isEditing())
        return;
    dm.QuNfSaida.setValue(QStringLiteral("CR_CARIMBO0%1").arg(slot), carimbo);
    // The proposed stamp brings its lines as a typed one does; the memos show
    // what the invoice's columns then hold.
    QString memo = slot < 5 ? LinhasCarimbo(dm, slot) : QString();
    CarregarCarimbo(dm, slot, carimbo, memo, {LinhasCarimbo(dm, 1), LinhasCarimbo(dm, 2)});
}

QString legendaModulo()
{
    return configuracaoEmpresa().caption;
}

}  // namespace kv::invoicing
