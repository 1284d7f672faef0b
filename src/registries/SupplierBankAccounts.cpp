/*
 * Edits a supplier's bank accounts in memory and writes the differences to FORNCONTA on request.
 * `abrir` loads the list, `conferir` checks and normalises an account before it is posted, and
 * `incluir`, `alterar` and `excluir` change the list while noting what has to be stored. New and
 * changed accounts are noted by key and their data stays in the list, whereas deleted ones are
 * kept whole because they have left it. `aplicar` turns these notes into deletes, inserts and
 * updates and keeps only the failed ones pending.
 */
#include "registries/SupplierBankAccounts.h"

#include "common/DocumentNumbers.h"
#include "db/Statement.h"
#include "common/Formatting.h"
#include "db/Transaction.h"
#include "registries/BoundStatement.h"

#include <QSqlQuery>

#include <algorithm>
#include <exception>
#include <functional>

namespace kv::registries {

namespace {

// A number written back zero-padded when shorter than `largura`; nullopt
// when it is not a number (the conversion's message goes to `erro`).
std::optional<QString> preencher(const QString& texto, int largura, QString* erro)
{
    // Only text shorter than `largura` is converted: "123" at width 10 becomes "0000000123", while
    // text that already fills the width goes back trimmed and otherwise unchanged.
    const QString t = texto.trimmed();
    if (t.size() >= largura)
        return t;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (!ok || n < 0) {
        *erro = QString::fromUtf8("'%1' não é um valor inteiro válido").arg(t);
        return std::nullopt;
    }
    return StrZero(n, largura);
}

// The map keys are the marker names of both the insert and the update in `aplicar`, so a new
// column has to be added here and in both statements. A bank code that is not an integer is sent
// as null.
QVariantMap valores(const ContaFornecedor& c)
{
    bool ok = false;
    const int banco = c.banco.trimmed().toInt(&ok);
    return {{QStringLiteral("FB_REGISTRO"), c.registro},
            {QStringLiteral("CFCODIGO"), c.fornecedor},
            {QStringLiteral("BC_CODIGO"), ok ? QVariant(banco) : QVariant()},
            {QStringLiteral("FB_NOME"), c.nome},
            {QStringLiteral("FB_CNJPJ"), SomenteNumeros(c.documento)},
            {QStringLiteral("FB_TIPO"), c.tipo},
            {QStringLiteral("FB_AGENCIA"), c.agencia},
            {QStringLiteral("FB_AGENCIADIG"), c.agenciaDigito.toUpper()},
            {QStringLiteral("FB_CONTA"), c.conta},
            {QStringLiteral("FB_DIG"), c.digito.toUpper()}};
}

}  // namespace

// The account number alone is enough as a key because the list holds one supplier at a time.
QString SupplierBankAccounts::chave(const ContaFornecedor& c)
{
    return QString::number(c.registro);
}

void SupplierBankAccounts::abrir(int fornecedor)
{
    // Clearing first also drops the pending marks; account numbers repeat between suppliers, so an
    // old mark could otherwise match an account of the new one.
    fechar();
    fornecedor_ = fornecedor;
    QSqlQuery q = executarComValores(
        QStringLiteral(
            "select F.FB_REGISTRO, F.FB_CONTA, F.FB_DIG, F.FB_AGENCIA, F.FB_AGENCIADIG, F.FB_NOME, "
            "F.FB_CNJPJ, F.BC_CODIGO, F.CFCODIGO, F.FB_TIPO, B.BC_DESCRICAO from FORNCONTA F "
            "inner join BANCOS B on B.BC_CODIGO = F.BC_CODIGO where F.CFCODIGO = :C "
            "order by F.FB_REGISTRO"),
        {{QStringLiteral("C"), fornecedor}});
    while (db::nextRow(q)) {
        ContaFornecedor c;
        c.registro = q.value(0).toInt();
        c.conta = q.value(1).toString();
        c.digito = q.value(2).toString();
        c.agencia = q.value(3).toString();
        c.agenciaDigito = q.value(4).toString();
        c.nome = q.value(5).toString();
        c.documento = q.value(6).toString();
        c.banco = q.value(7).toString();
        c.fornecedor = q.value(8).toInt();
        // An account stored without a type is shown as type 1, the same default as in the struct.
        c.tipo = q.value(9).isNull() ? 1 : q.value(9).toInt();
        c.bancoDescricao = q.value(10).toString();
        contas_ << c;
    }
}

void SupplierBankAccounts::fechar()
{
    fornecedor_ = 0;
    contas_.clear();
    novas_.clear();
    alteradas_.clear();
    apagadas_.clear();
}

// A code that is not an integer gives nullopt without a query, so the caller treats it like an
// unknown bank.
std::optional<QString> SupplierBankAccounts::descricaoBanco(const QString& codigo)
{
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    QSqlQuery q = executarComValores(QStringLiteral("select BC_DESCRICAO from BANCOS where BC_CODIGO = :C"),
                                     {{QStringLiteral("C"), n}});
    if (!db::nextRow(q))
        return std::nullopt;
    return q.value(0).toString();
}

// The account is rewritten as the checks pass, so after a refusal it may already be partly
// normalised: when the account number is missing, the document is already reduced to digits and
// the bank's name filled in.
std::optional<SupplierBankAccounts::Recusa> SupplierBankAccounts::conferir(ContaFornecedor& c)
{
    if (c.banco.trimmed().isEmpty())
        return Recusa{Campo::Banco, QString::fromUtf8("Número do banco obrigatório!"), false};
    if (c.nome.trimmed().isEmpty())
        return Recusa{Campo::Nome, QStringLiteral("O Nome deve ser informado!!!")};
    const QString doc = SomenteNumeros(c.documento);
    // The document is optional; an empty one, or one without any digit, passes and is stored
    // empty.
    if (!doc.isEmpty()) {
        // The length tells a person's CPF from a company's CNPJ.
        if (doc.size() < 12 && !ValidarCpf(doc))
            return Recusa{Campo::Documento, QString::fromUtf8("O CPF informado é Inválido")};
        if (doc.size() >= 12 && !ValidarCnpj(doc))
            return Recusa{Campo::Documento, QString::fromUtf8("O CNPJ informado é Inválido")};
    }
    c.documento = doc;
    const auto descricao = descricaoBanco(c.banco);
    if (!descricao)
        return Recusa{Campo::Banco, QString::fromUtf8("O Banco informado é inválido!!!")};
    c.bancoDescricao = *descricao;
    QString erro;
    if (c.conta.trimmed().isEmpty())
        return Recusa{Campo::Conta, QStringLiteral("A Conta deve ser informada!!!")};
    const auto conta = preencher(c.conta, 10, &erro);
    // The conversion message is shown as a plain message, hence the `false`; the missing-value
    // refusals for the account and agency keep the default warning box.
    if (!conta)
        return Recusa{Campo::Conta, erro, false};
    c.conta = *conta;
    if (c.agencia.trimmed().isEmpty())
        return Recusa{Campo::Agencia, QString::fromUtf8("A Agência deve ser informada!!!")};
    const auto agencia = preencher(c.agencia, 5, &erro);
    if (!agencia)
        return Recusa{Campo::Agencia, erro, false};
    c.agencia = *agencia;
    c.agenciaDigito = c.agenciaDigito.toUpper();
    c.digito = c.digito.toUpper();
    return std::nullopt;
}

// Deleted accounts no longer count: with 1, 2 and 3 listed, removing 3 makes the next number 3
// again. An empty list gives 1.
int SupplierBankAccounts::proximoRegistro() const
{
    int maior = 0;
    for (const ContaFornecedor& c : contas_)
        maior = std::max(maior, c.registro);
    return maior + 1;
}

void SupplierBankAccounts::incluir(ContaFornecedor conta)
{
    // The supplier's own key, never a placeholder: accounts are only added to
    // a supplier that is already stored.
    conta.fornecedor = fornecedor_;
    // The number has to be taken before the account joins the list, since the key noted below is
    // built from it.
    conta.registro = proximoRegistro();
    contas_ << conta;
    novas_ << chave(conta);
}

// Supplier and number are taken from the list and not from the argument, so an edit cannot move
// the row to another key. `indice` must be a valid position in the list.
void SupplierBankAccounts::alterar(int indice, const ContaFornecedor& conta)
{
    ContaFornecedor c = conta;
    c.fornecedor = fornecedor_;
    c.registro = contas_.at(indice).registro;
    contas_[indice] = c;
    // An account that is still new stays marked as new only, as its insert will carry the edited
    // values; a second edit adds no duplicate mark.
    if (!novas_.contains(chave(c)) && !alteradas_.contains(chave(c)))
        alteradas_ << chave(c);
}

int SupplierBankAccounts::titulosDaConta(int fornecedor, int registro)
{
    QSqlQuery q = executarComValores(
        QStringLiteral("SELECT COUNT(*) AS QUANT FROM FORTITULOS WHERE CFCODIGO = :C AND FB_REGISTRO = :R"),
        {{QStringLiteral("C"), fornecedor}, {QStringLiteral("R"), registro}});
    return db::nextRow(q) ? q.value(0).toInt() : 0;
}

void SupplierBankAccounts::excluir(int indice)
{
    // The copy is taken out first because its key and, for a stored account, its whole record are
    // needed after it has left the list.
    const ContaFornecedor c = contas_.takeAt(indice);
    const QString k = chave(c);
    if (novas_.removeAll(k) > 0)
        return;  // never stored
    // A pending update is pointless once the row is to be deleted.
    alteradas_.removeAll(k);
    apagadas_ << c;
}

QStringList SupplierBankAccounts::aplicar()
{
    QStringList erros;
    // Runs one step in its own transaction. An exception skips the commit, its text is added to
    // `erros`, and the false result lets the caller keep that row pending while the loop goes on.
    auto tentar = [&](const std::function<void()>& passo) {
        try {
            db::Transaction t;
            passo();
            t.commit();
            return true;
        } catch (const std::exception& e) {
            erros << QString::fromUtf8(e.what());
            return false;
        }
    };
    // Deletes run before inserts because a new account may have taken the number of a deleted one.
    // With stored account 3 removed and a new 3 added, the old row has to go first.
    QList<ContaFornecedor> apagadasFalhas;
    for (const ContaFornecedor& c : apagadas_)
        if (!tentar([&] {
                executarComValores(
                    QStringLiteral("delete from FORNCONTA where CFCODIGO = :C and FB_REGISTRO = :R"),
                    {{QStringLiteral("C"), c.fornecedor}, {QStringLiteral("R"), c.registro}});
            }))
            apagadasFalhas << c;
    apagadas_ = apagadasFalhas;
    QStringList novasFalhas, alteradasFalhas;
    // Accounts with neither mark cause no statement.
    for (const ContaFornecedor& c : contas_) {
        const QString k = chave(c);
        const QVariantMap v = valores(c);
        if (novas_.contains(k)) {
            if (!tentar([&] {
                    executarComValores(
                        QStringLiteral(
                            "insert into FORNCONTA (FB_REGISTRO, CFCODIGO, BC_CODIGO, FB_NOME, FB_CNJPJ, "
                            "FB_TIPO, FB_AGENCIA, FB_AGENCIADIG, FB_CONTA, FB_DIG) values (:FB_REGISTRO, "
                            ":CFCODIGO, :BC_CODIGO, :FB_NOME, :FB_CNJPJ, :FB_TIPO, :FB_AGENCIA, "
                            ":FB_AGENCIADIG, :FB_CONTA, :FB_DIG)"),
                        v);
                }))
                novasFalhas << k;
        } else if (alteradas_.contains(k)) {
            if (!tentar([&] {
                    executarComValores(
                        QStringLiteral(
                            "update FORNCONTA set BC_CODIGO = :BC_CODIGO, FB_NOME = :FB_NOME, "
                            "FB_CNJPJ = :FB_CNJPJ, FB_TIPO = :FB_TIPO, FB_AGENCIA = :FB_AGENCIA, "
                            "FB_AGENCIADIG = :FB_AGENCIADIG, FB_CONTA = :FB_CONTA, FB_DIG = :FB_DIG "
                            "where CFCODIGO = :CFCODIGO and FB_REGISTRO = :FB_REGISTRO"),
                        v);
                }))
                alteradasFalhas << k;
        }
    }
    // The marks are replaced only after the loop, which still reads the old lists; a later
    // `aplicar` then retries just the failures.
    novas_ = novasFalhas;
    alteradas_ = alteradasFalhas;
    return erros;
}

}  // namespace kv::registries
