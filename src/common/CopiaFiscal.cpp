#include "common/CopiaFiscal.h"

#include "db/DatabaseError.h"
#include "db/Statement.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace kv {

namespace {

// The party's columns share their names but for the prefix (CL_ / FO_) and
// the client's address, which is CL_EMAIL_NEW.
std::optional<TGravaFiscal> lerParte(const QString& tabela, const QString& prefixo, const QString& email,
                                     const QString& tipoCnpj, const QString& tipoCadastro, int cfcodigo,
                                     const QString& grupo, const QString& conta)
{
    static const QStringList colunas = {"DATACAD",  "TIPO",   "CNPJ",        "CPF",     "INSC",
                                        "FANTASIA", "RAZAO",  "PAIS",        "EST",     "CIDADE",
                                        "ENDERECO", "NUMERO", "COMPLEMENTO", "BAIRRO",  "CEP",
                                        "TEL1",     "TEL2",   "FAX",         "REDUZIDO"};
    QStringList select;
    for (const QString& c : colunas)
        select << prefixo + c;
    select << email;
    const QString sql =
        QStringLiteral("select %1 from %2 where CFCODIGO = :CFCODIGO").arg(select.join(", "), tabela);
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("Korvane")));
    if (!query.prepare(sql))
        throw db::DatabaseError(query.lastError().text(), sql);
    query.bindValue(QStringLiteral(":CFCODIGO"), cfcodigo);
    if (!query.exec())
        throw db::DatabaseError(query.lastError().text(), sql);
    if (!db::nextRow(query))
        return std::nullopt;
    auto v = [&](const char* c) { return query.value(prefixo + QLatin1String(c)).toString().trimmed(); };

    TGravaFiscal g;
    g.DataCadastro = query.value(prefixo + "DATACAD").toDateTime();
    g.Documento = v("TIPO") == tipoCnpj ? v("CNPJ") : v("CPF");
    g.InscricaoEstadual = v("INSC");
    g.NomeFantasia = v("FANTASIA");
    g.RazaoSocial = v("RAZAO");
    g.Pais = v("PAIS");
    g.Estado = v("EST");
    g.Cidade = v("CIDADE");
    g.Grupo = grupo;
    g.Conta = conta;
    g.Endereco = v("ENDERECO");
    g.Numero = v("NUMERO");
    g.Complemento = v("COMPLEMENTO");
    g.Bairro = v("BAIRRO");
    g.Cep = v("CEP");
    g.Telefone1 = v("TEL1");
    g.Telefone2 = v("TEL2");
    g.Fax = v("FAX");
    g.Email = query.value(email).toString().trimmed();
    g.TipoCadastro = tipoCadastro;
    g.CodigoReduzido = v("REDUZIDO");
    return g;
}

bool gravar(std::optional<TGravaFiscal> party)
{
    if (!party)
        return false;
    party->Gravar();
    return true;
}

}  // namespace

std::optional<TGravaFiscal> ClienteParaFiscal(int cfcodigo, const QString& grupo, const QString& conta)
{
    return lerParte(QStringLiteral("CLIENTES"), QStringLiteral("CL_"), QStringLiteral("CL_EMAIL_NEW"),
                    QStringLiteral("1"), QStringLiteral("C"), cfcodigo, grupo, conta);
}

std::optional<TGravaFiscal> FornecedorParaFiscal(int cfcodigo, const QString& grupo, const QString& conta)
{
    return lerParte(QStringLiteral("FORNECEDORES"), QStringLiteral("FO_"), QStringLiteral("FO_EMAIL"),
                    QStringLiteral("J"), QStringLiteral("F"), cfcodigo, grupo, conta);
}

bool CopiarClienteParaFiscal(int cfcodigo, const QString& grupo, const QString& conta)
{
    return gravar(ClienteParaFiscal(cfcodigo, grupo, conta));
}

bool CopiarFornecedorParaFiscal(int cfcodigo, const QString& grupo, const QString& conta)
{
    return gravar(FornecedorParaFiscal(cfcodigo, grupo, conta));
}

}  // namespace kv
