/*
 * Decides whether the CNPJ or CPF typed for a client is accepted, and looks up data that can start
 * a new client. The exit check runs from the cheapest test to the dearest: length, check digits,
 * then the query for duplicates, and the first refusal ends it. The item of the registration type
 * chooses between CNPJ and CPF in the exit check and in the supplier look-up, and both reduce the
 * typed text to digits before using it. Nothing is kept between calls, and the database is only
 * read.
 */
#include "registries/ClientDocumentChecks.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "platform/ConversionError.h"
#include "common/DocumentNumbers.h"
#include "common/Formatting.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "platform/MessageService.h"
#include "registries/BoundStatement.h"
#include "registries/ClientRules.h"

#include <QSqlQuery>

namespace kv::registries {

namespace {

// The column goes into the SQL as text because a name cannot be bound; it must stay one of the
// literals passed below, while the document and the company travel as values.
bool existe(const char* coluna, const QString& documento, const QString& empresa)
{
    QSqlQuery q =
        executarMaiusculos(QStringLiteral("select first 1 %1 from CLIENTES where %1 = :D and CECODEMP = :E")
                               .arg(QLatin1String(coluna)),
                           {{QStringLiteral("D"), documento}, {QStringLiteral("E"), empresa}});
    // One row is enough to answer, so the statement stops at the first match.
    return db::nextRow(q);
}

// A refused document: the question when invalid ones may pass, else the box.
bool recusar(bool aceitaInvalido, const QString& modulo, MessageKind tipoPergunta, const QString& pergunta,
             MessageKind tipoRecusa, const QString& recusa)
{
    // Only an explicit Yes lets the document through; any other result of the question counts as a
    // refusal.
    if (aceitaInvalido)
        return MessageService::show({tipoPergunta,
                                     modulo,
                                     pergunta,
                                     {MessageButton::Yes, MessageButton::No},
                                     MessageButton::No}) == MessageButton::Yes;
    MessageService::show({tipoRecusa, modulo, recusa});
    return false;
}

}  // namespace

bool ClientDocumentChecks::cnpjCadastrado(const QString& cnpj, const QString& empresa)
{
    return existe("CL_CNPJ", cnpj, empresa);
}

bool ClientDocumentChecks::cpfCadastrado(const QString& cpf, const QString& empresa)
{
    return existe("CL_CPF", cpf, empresa);
}

// A true result means accepted, possibly after the user answered Yes to one or two questions: an
// invalid document that is also a duplicate asks twice.
bool ClientDocumentChecks::conferirSaida(int tipoItem, const QString& documento, bool inserindo,
                                         const QString& empresa, bool aceitaInvalido)
{
    const QString modulo =
        configuracaoEmpresa().caption.isEmpty() ? PegarNomeModulo() : configuracaoEmpresa().caption;
    const QString d = SomenteNumeros(documento).trimmed();
    const bool cnpj = ClientRules::usaCnpj(tipoItem);
    // This catches only very short input: a CNPJ passes on from 6 digits and a CPF from 7. It
    // refuses outright, without the question, even when aceitaInvalido is set.
    if (d.size() <= (cnpj ? 5 : 6)) {
        MessageService::warning(modulo,
                                cnpj ? QStringLiteral("CNPJ incompleto, favor preencher corretamente.")
                                     : QStringLiteral("CPF incompleto, favor preencher corretamente."));
        return false;
    }
    bool valido = false;
    if (cnpj) {
        try {
            // ValidarCnpj may throw ConversionError; catching it turns the failure into an
            // ordinary invalid document, so the same question or refusal follows.
            valido = ValidarCnpj(d);
        } catch (const ConversionError&) {
            valido = false;
        }
    } else {
        valido = ValidarCpf(d);
    }
    if (!valido &&
        !recusar(aceitaInvalido, modulo, MessageKind::Question,
                 cnpj ? QString::fromUtf8("CNPJ inválido. Deseja Continuar ?.")
                      : QString::fromUtf8("C.P.F. Inválido. Deseja continuar?"),
                 MessageKind::Warning,
                 cnpj ? QString::fromUtf8("CNPJ inválido.") : QString::fromUtf8("C.P.F. Inválido.")))
        return false;
    // The order of the operands matters: an edited client never reaches the query, so it is not
    // reported as a duplicate of itself. The search uses the digits in d, not the text as typed.
    if (inserindo && (cnpj ? cnpjCadastrado(d, empresa) : cpfCadastrado(d, empresa)) &&
        !recusar(aceitaInvalido, modulo, MessageKind::Warning,
                 cnpj ? QString::fromUtf8("CNPJ já cadastrado, deseja continuar?")
                      : QString::fromUtf8("CPF já cadastrado, deseja continuar?"),
                 MessageKind::Error,
                 cnpj ? QString::fromUtf8("CNPJ já cadastrado.") : QString::fromUtf8("CPF já cadastrado.")))
        return false;
    return true;
}

std::optional<QVariantMap> ClientDocumentChecks::fornecedorComDocumento(int tipoItem,
                                                                        const QString& documento)
{
    // Text without a single digit ends here, before an empty document could be searched for.
    const QString d = SomenteNumeros(documento).trimmed();
    if (d.isEmpty())
        return std::nullopt;
    const bool cnpj = ClientRules::usaCnpj(tipoItem);
    // A supplier's CNPJ may be kept with the leading zero of a 15-position
    // field or as its 14 digits: both are the same document.
    QSqlQuery q = executarMaiusculos(
        QStringLiteral("Select first 1 FO_RAZAO, FO_FANTASIA, FO_ENDERECO, FO_NUMERO, FO_COMPLEMENTO, "
                       "FO_BAIRRO, FO_CEP, FO_CIDADE, FO_EST, FO_EMAIL From Fornecedores Where %1 "
                       "order by CFCODIGO")
            .arg(cnpj ? QStringLiteral("(FO_CNPJ = :D or FO_CNPJ = :Z)") : QStringLiteral("(FO_CPF = :D)")),
        {{QStringLiteral("D"), d}, {QStringLiteral("Z"), QStringLiteral("0") + d}});
    if (!db::nextRow(q))
        return std::nullopt;
    // Paired by position with the ten columns of the select: value 0, FO_RAZAO, goes to CL_RAZAO
    // and value 9, FO_EMAIL, to CL_EMAIL. A column added or moved in one list must change in the
    // other, and in the loop's limit.
    const char* destino[] = {"CL_RAZAO",  "CL_FANTASIA", "CL_ENDERECO", "CL_NUMERO", "CL_COMPLEMENTO",
                             "CL_BAIRRO", "CL_CEP",      "CL_CIDADE",   "CL_EST",    "CL_EMAIL"};
    QVariantMap m;
    for (int i = 0; i < 10; ++i)
        m.insert(QString::fromLatin1(destino[i]), q.value(i));
    return m;
}

QString ClientDocumentChecks::fantasiaDoNome(const QString& nome)
{
    // "PADARIA CENTRAL" gives "PADARIA", and a first word of 25 characters is cut to 20. A name
    // that begins with a blank gives an empty text, since the blank is at position 0.
    const int branco = nome.indexOf(QLatin1Char(' '));
    return branco < 0 ? QString() : nome.left(branco).left(20);
}

}  // namespace kv::registries
