/*
 * Derives and checks the values typed in the client registry, keeping no state between calls. Most
 * functions turn one typed text or combo item into its stored form and back, reporting bad input
 * through the return value. conferirGravacao is the gate before a save: it stops at the first
 * failed check and returns the field to focus, or Foco::Nenhum when the save may go on.
 */
#include "registries/ClientRules.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "platform/MessageService.h"
#include "registries/CarrierRules.h"
#include "registries/StateRegistrationValidator.h"

namespace kv::registries {

namespace {

// Digits `de` to `ate` (counted from 1) followed by the last two digits.
QString trechoMaisDigitos(const QString& digitos, int de, int ate)
{
    // mid counts from 0, hence de - 1. With 12345678000195, 6 to 8 gives 678 and the last two
    // digits 95, so 67895.
    return digitos.mid(de - 1, ate - de + 1) + digitos.right(2);
}

QString texto(const QVariantMap& m, const char* coluna)
{
    return m.value(QString::fromLatin1(coluna)).toString().trimmed();
}

}  // namespace

QString ClientRules::reduzidoNaSaida(int tipoItem, const QString& documento)
{
    // The CPF 12345678909 gives 789 and 09, so 78909. An empty document converts to 0 and gives
    // 00000, the code conferirGravacao refuses.
    const QString d = SomenteNumeros(documento);
    const QString trecho = usaCnpj(tipoItem) ? trechoMaisDigitos(d, 6, 8) : trechoMaisDigitos(d, 7, 9);
    return StrZero(trecho.toLongLong(), 5);
}

QString ClientRules::reduzidoNaGravacao(int tipoItem, const QString& documento)
{
    // The same CPF 12345678909 gives 456 and 09 here, so 45609.
    const QString d = SomenteNumeros(documento);
    return CompletarZeros(usaCnpj(tipoItem) ? trechoMaisDigitos(d, 6, 8) : trechoMaisDigitos(d, 4, 6), 5);
}

std::optional<QString> ClientRules::normalizarReduzido(const QString& digitado, QString* mensagem)
{
    const QString t = digitado.trimmed();
    if (t.isEmpty()) {
        *mensagem = QStringLiteral("Reduzido não pode ser nulo.");
        return std::nullopt;
    }
    bool ok = false;
    // Text too long for 64 bits also clears ok, so it is refused as invalid before the comparison
    // with the maximum.
    const qint64 n = t.toLongLong(&ok);
    if (!ok || n < 0) {
        *mensagem = QString::fromUtf8("Reduzido inválido.");
        return std::nullopt;
    }
    if (n > kMaiorReduzido) {
        *mensagem = QString::fromUtf8("Reduzido inválido: o maior código é %1.").arg(kMaiorReduzido);
        return std::nullopt;
    }
    return StrZero(n, 5);
}

QString ClientRules::mensagemSemReduzidoLivre()
{
    return QString::fromUtf8("Não há reduzido livre: o maior código é %1. Digite um código não usado.")
        .arg(kMaiorReduzido);
}

QString ClientRules::reduzidoSeguinte(int proximo)
{
    return proximo > kMaiorReduzido ? QString() : StrZero(proximo, 5);
}

QString ClientRules::codigoAtividade(const QString& digitado)
{
    bool ok = false;
    const qint64 n = digitado.trimmed().toLongLong(&ok);
    return ok && n >= 0 ? StrZero(n, 4) : QString();
}

QString ClientRules::codigoBanco(const QString& digitado)
{
    bool ok = false;
    const qint64 n = digitado.trimmed().toLongLong(&ok);
    return ok && n >= 0 ? StrZero(n, 3) : digitado.trimmed();
}

bool ClientRules::dataDigitada(const QString& texto, QDateTime* data)
{
    // An untouched mask such as "__/__/____" is reduced to nothing here and counts as a blank
    // edit, not a wrong date.
    QString digitos = texto;
    digitos.remove(QLatin1Char('/')).remove(QLatin1Char(' ')).remove(QLatin1Char('_'));
    if (digitos.isEmpty()) {
        *data = QDateTime();
        return true;
    }
    // Parsed from the original text, since the format needs the slashes. 31/02/2024 is refused,
    // and *data then keeps its former value.
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        return false;
    *data = QDateTime(d, QTime(0, 0));
    return true;
}

QString ClientRules::statusDoItem(int item)
{
    static const char* const status[] = {"A", "I", "B", "N"};
    return item >= 0 && item < 4 ? QString::fromLatin1(status[item]) : QString();
}

int ClientRules::itemDoStatus(const QString& status)
{
    const QString s = status.trimmed().left(1);
    // The empty case needs its own answer: indexOf of an empty string gives 0, which would select
    // "A". An unknown letter gives -1 as well.
    return s.isEmpty() ? -1 : int(QStringLiteral("AIBN").indexOf(s));
}

int ClientRules::itemDoTipo(const QString& tipo)
{
    // Stored types count from 1 and items from 0, so "2" gives 1. Blank, non-numeric or
    // out-of-range text falls back to item 0.
    const int i = tipo.trimmed().toInt() - 1;
    return i >= 0 && i < 3 ? i : 0;
}

ClientRules::Foco ClientRules::conferirGravacao(int tipoItem, const QString& reduzido,
                                                const QVariantMap& cliente)
{
    const QString modulo = PegarNomeModulo();
    const bool cnpj = usaCnpj(tipoItem);
    if (reduzido.trimmed() == QLatin1String("00000")) {
        MessageService::warning(modulo,
                                cnpj ? QStringLiteral("CNPJ incompleto, favor preencher corretamente.")
                                     : QStringLiteral("CPF incompleto, favor preencher corretamente."));
        return Foco::Documento;
    }
    const QString uf = texto(cliente, "CL_EST");
    if (uf.isEmpty()) {
        MessageService::warning(modulo, QString::fromUtf8("UF inválida."));
        return Foco::Estado;
    }
    if (texto(cliente, cnpj ? "CL_CNPJ" : "CL_CPF").isEmpty()) {
        MessageService::warning(modulo,
                                cnpj ? QStringLiteral("CNPJ em branco.") : QStringLiteral("CPF em branco."));
        return Foco::Documento;
    }
    if (tipoItem == 1)  // a private person has no state registration
        return Foco::Nenhum;
    const QString inscricao = texto(cliente, "CL_INSC");
    // Only Verificar leaves the switch for the full check below. Item 2 gets here too, although it
    // uses the CPF.
    switch (CarrierRules::regraInscricao(uf, inscricao)) {
    case CarrierRules::Inscricao::Aceita:
        return Foco::Nenhum;
    case CarrierRules::Inscricao::ExigeIsento:
        MessageService::warning(PegarNomeModulo(), QString::fromUtf8("Inscrição Estadual inválida"));
        return Foco::Inscricao;
    case CarrierRules::Inscricao::Verificar:
        break;
    }
    return ConsisteInscricaoEstadual(SomenteNumeros(inscricao).trimmed(), uf, true) != 0 ? Foco::Inscricao
                                                                                         : Foco::Nenhum;
}

}  // namespace kv::registries
