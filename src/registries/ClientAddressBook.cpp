/*
 * Handles the billing, delivery and invoicing addresses of a client, which sit in separate tables
 * with the same basic columns under different prefixes. coluna and colunas turn an address type
 * into real column names, and the other methods build on them: criarQuery prepares an editable
 * data set that carregar fills for one client, and the look-ups search through TAchaRegistro. The
 * last two functions bring typed codes and CNPJs into their stored form.
 */
#include "registries/ClientAddressBook.h"

#include "platform/ConversionError.h"
#include "common/DocumentNumbers.h"
#include "common/Formatting.h"
#include "common/TAchaRegistro.h"
#include "db/Connection.h"
#include "db/DataSet.h"

#include <exception>

namespace kv::registries {

namespace {

// REGISTRO must stay first: colunas puts CFCODIGO right after the first entry, and criarQuery
// treats REGISTRO as the key.
const char* const kComuns[] = {"REGISTRO", "CODIGO",      "APELIDO", "CEP",    "ESTADO",   "ENDERECO",
                               "NUMERO",   "COMPLEMENTO", "BAIRRO",  "CIDADE", "TELEFONE", "EMAIL"};

QStringList proprias(TipoEnderecoCliente tipo)
{
    switch (tipo) {
    case TipoEnderecoCliente::Cobranca:
        // These names already carry their prefix, so colunas appends them as they are, without
        // going through coluna.
        return {QStringLiteral("CB_CNPJ")};
    case TipoEnderecoCliente::Entrega:
        return {QStringLiteral("CG_INSC"), QStringLiteral("CG_CONTATO"), QStringLiteral("CG_DEPARTAMENTO")};
    case TipoEnderecoCliente::Faturamento:
        break;
    }
    return {};
}

}  // namespace

QString ClientAddressBook::coluna(TipoEnderecoCliente tipo, const char* campo)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(tabelaEndereco(tipo).prefixo), QLatin1String(campo));
}

QStringList ClientAddressBook::colunas(TipoEnderecoCliente tipo)
{
    QStringList c;
    for (const char* campo : kComuns) {
        c << coluna(tipo, campo);
        // CFCODIGO is the client's code and has no prefix in any of the tables, so it is added
        // outside coluna.
        if (c.size() == 1)
            c << QStringLiteral("CFCODIGO");
    }
    return c + proprias(tipo);
}

db::DataSet* ClientAddressBook::criarQuery(QObject* parent, TipoEnderecoCliente tipo)
{
    const TabelaEnderecoCliente& t = tabelaEndereco(tipo);
    const QString tabela = QString::fromLatin1(t.tabela);
    const QString chave = coluna(tipo, "REGISTRO");
    auto* q = new db::DataSet(parent);
    q->sql() << QStringLiteral("select * from %1").arg(tabela.toLower())
             << QStringLiteral("where cfcodigo =  :cfcodigo")
             << QStringLiteral("order by %1").arg(coluna(tipo, "CODIGO").toLower());
    q->setCachedUpdates(true);
    // The key is the trigger's on insert; every other column is written.
    QStringList inseridas = colunas(tipo);
    // The remaining list feeds both the insert and the update, so a column added to colunas is
    // written by both. It must exist in the table of that type.
    inseridas.removeAll(chave);
    QStringList valores, atribuicoes;
    for (const QString& c : inseridas) {
        valores << QLatin1Char(':') + c;
        atribuicoes << QStringLiteral("%1 = :%1").arg(c);
    }
    q->setInsertSql(
        QStringLiteral("insert into %1 (%2) values (%3)")
            .arg(tabela, inseridas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
    // The row is found by the OLD_ value of its key, and the key itself is not among the assigned
    // columns.
    q->setModifySql(QStringLiteral("update %1 set %2 where %3 = :OLD_%3")
                        .arg(tabela, atribuicoes.join(QStringLiteral(", ")), chave));
    q->setDeleteSql(QStringLiteral("delete from %1 where %2 = :OLD_%2").arg(tabela, chave));
    return q;
}

void ClientAddressBook::carregar(db::DataSet& query, int cliente)
{
    // The query is closed and its old parameters dropped first, so the same data set can be loaded
    // again for another client.
    query.close();
    query.clearParams();
    query.setParam(QStringLiteral("cfcodigo"), QString::number(cliente));
    query.open();
}

QString ClientAddressBook::proximoCodigo(TipoEnderecoCliente tipo, int cliente)
{
    try {
        return ClientAddresses::proximoCodigo(db::connection(), cliente, tipo);
    } catch (const std::exception&) {
        // Any standard exception from the look-up ends here and yields the first code instead of
        // reaching the caller.
        return QStringLiteral("000001");
    }
}

bool ClientAddressBook::codigoCadastrado(TipoEnderecoCliente tipo, int cliente, const QString& codigo)
{
    db::DataSet query;
    TAchaRegistro acha;
    acha.Query = &query;
    acha.Tabela = QString::fromLatin1(tabelaEndereco(tipo).tabela);
    acha.Campo1 = QStringLiteral("cfCodigo");
    acha.Valor1 = QString::number(cliente);
    acha.Campo2 = coluna(tipo, "CODIGO");
    // The code is used as passed, without the trimming that porCodigo does, so callers should give
    // it in its stored form.
    acha.Valor2 = codigo;
    return acha.Achar();
}

QString ClientAddressBook::Resumo::nome() const
{
    // The nickname "Loja" with the address "Rua A" gives "Loja - Rua A"; a blank nickname leaves
    // the address alone.
    return apelido.trimmed().isEmpty() ? endereco : apelido + QStringLiteral(" - ") + endereco;
}

namespace {

std::optional<ClientAddressBook::Resumo> resumo(TipoEnderecoCliente tipo, TAchaRegistro& acha)
{
    // The caller fills in the search fields, and this function adds the table and the query. The
    // query is local, so `acha` must not be used for another search after the return.
    db::DataSet query;
    acha.Query = &query;
    acha.Tabela = QString::fromLatin1(tabelaEndereco(tipo).tabela);
    if (!acha.Achar())
        return std::nullopt;
    auto valor = [&](const char* campo) {
        return query.value(ClientAddressBook::coluna(tipo, campo)).toString();
    };
    ClientAddressBook::Resumo r;
    r.registro = query.value(ClientAddressBook::coluna(tipo, "REGISTRO")).toInt();
    r.codigo = valor("CODIGO");
    r.apelido = valor("APELIDO");
    r.endereco = valor("ENDERECO");
    r.estado = valor("ESTADO");
    return r;
}

}  // namespace

std::optional<ClientAddressBook::Resumo> ClientAddressBook::porRegistro(TipoEnderecoCliente tipo,
                                                                        int registro)
{
    // Zero stands for no address chosen, so the database is not asked.
    if (registro == 0)
        return std::nullopt;
    TAchaRegistro acha;
    acha.Campo1 = coluna(tipo, "REGISTRO");
    acha.Valor1 = QString::number(registro);
    return resumo(tipo, acha);
}

std::optional<ClientAddressBook::Resumo> ClientAddressBook::porCodigo(TipoEnderecoCliente tipo, int cliente,
                                                                      const QString& codigo)
{
    if (codigo.trimmed().isEmpty())
        return std::nullopt;
    TAchaRegistro acha;
    acha.Campo1 = QStringLiteral("cfcodigo");
    acha.Valor1 = QString::number(cliente);
    acha.Campo2 = coluna(tipo, "CODIGO");
    // The client is part of the search because codes are numbered per client, and the same code
    // can occur under several of them.
    acha.Valor2 = codigo.trimmed();
    return resumo(tipo, acha);
}

QString ClientAddressBook::normalizarCodigo(const QString& texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    // "12" becomes "000012". Blank, non-numeric or negative text gives an empty string, which
    // porCodigo in turn treats as no address.
    return ok && n >= 0 ? StrZero(n, 6) : QString();
}

QString ClientAddressBook::cnpjCobranca(const QString& texto, bool* valido)
{
    QString cnpj = texto.trimmed();
    // A 14-character entry gets a leading zero before validation, so the check sees the same 15
    // characters that are returned. The text comes back even when it is invalid; only `valido`
    // tells the difference, and it must point to a real bool because it is written in every case.
    if (cnpj.size() == 14)
        cnpj.prepend(QLatin1Char('0'));
    try {
        *valido = ValidarCnpj(cnpj);
    } catch (const ConversionError&) {
        *valido = false;
    }
    return cnpj;
}

}  // namespace kv::registries
