/*
 * Converts between form item positions and stored letters, puts documents into one form, proposes
 * codes and names, and checks a save. No state is kept between calls; item 0 selects the CNPJ
 * rules and other items the CPF rules throughout. Showing a message is the one side effect, in
 * conferirGravacao.
 */
#include "registries/SupplierRules.h"

#include "common/Formatting.h"
#include "platform/MessageService.h"
#include "registries/ClientRules.h"

namespace kv::registries {

namespace {
// A letter's position is its item index, so the order must follow the form's items: 0 is J, 1 is
// F, 2 is O.
const QString kLetrasTipo = QStringLiteral("JFO");
const QString kLetrasStatus = QStringLiteral("AI");
}  // namespace

QString SupplierRules::tipoDoItem(int item)
{
    // An index outside the letters, such as -1 for no selection, is stored as J.
    return item >= 0 && item < kLetrasTipo.size() ? QString(kLetrasTipo.at(item)) : QStringLiteral("J");
}

int SupplierRules::itemDoTipo(const QString& tipo)
{
    const QString t = tipo.trimmed().left(1).toUpper();
    const int i = t.isEmpty() ? -1 : int(kLetrasTipo.indexOf(t));
    // Blank or unknown letters select item 0, unlike the status, which reports -1.
    return i < 0 ? 0 : i;
}

QString SupplierRules::statusDoItem(int item)
{
    return item >= 0 && item < kLetrasStatus.size() ? QString(kLetrasStatus.at(item)) : QString();
}

int SupplierRules::itemDoStatus(const QString& status)
{
    const QString s = status.trimmed().left(1).toUpper();
    // The empty test matters: indexOf finds an empty string at 0, which would turn a blank status
    // into Ativo.
    return s.isEmpty() ? -1 : int(kLetrasStatus.indexOf(s));
}

QString SupplierRules::documentoNormalizado(const QString& documento, bool cnpj)
{
    QString d = SomenteNumeros(documento);
    // Length is tested after punctuation is gone: 012345678000195 has fifteen digits and becomes
    // 12345678000195. A fourteen-digit CNPJ starting with zero is left whole.
    if (cnpj && d.size() == 15 && d.startsWith(QLatin1Char('0')))
        d.remove(0, 1);
    return d;
}

QString SupplierRules::documentoIncompleto(int tipoItem, const QString& documento)
{
    // Counts characters, punctuation included: "12.345" has 6, enough for a CNPJ but not for a
    // CPF.
    const int n = int(documento.trimmed().size());
    if (usaCnpj(tipoItem))
        return n <= 5 ? QStringLiteral("CNPJ incompleto, favor preencher corretamente.") : QString();
    return n <= 6 ? QStringLiteral("CPF incompleto, favor preencher corretamente.") : QString();
}

// Item 2 is passed on as 1, since both use the CPF.
QString SupplierRules::reduzidoDoDocumento(int tipoItem, const QString& documento)
{
    // The client registry takes the same digits when a document is left.
    return ClientRules::reduzidoNaSaida(usaCnpj(tipoItem) ? 0 : 1, documento);
}

QString SupplierRules::fantasiaProposta(const QString& razao)
{
    // Trimmed first, or a leading space would yield an empty first word. "Casa Azul Ltda" gives
    // "Casa"; "Casa" alone gives nothing.
    const QString nome = razao.trimmed();
    const qsizetype branco = nome.indexOf(QLatin1Char(' '));
    return branco < 0 ? QString() : nome.left(branco);
}

SupplierRules::Foco SupplierRules::conferirGravacao(int tipoItem, const QString& estado,
                                                    const QString& documento)
{
    // Returns at the first failure, so one message is shown at a time. Just blanks are caught
    // here; short documents are documentoIncompleto's concern.
    if (estado.trimmed().isEmpty()) {
        MessageService::warning(QStringLiteral("AVISO"), QStringLiteral("O Estado deve ser informado!!!"));
        return Foco::Estado;
    }
    if (documento.trimmed().isEmpty()) {
        MessageService::warning(QStringLiteral("KvMarlo"), usaCnpj(tipoItem)
                                                               ? QStringLiteral("CNPJ em branco.")
                                                               : QStringLiteral("CPF em branco."));
        return Foco::Documento;
    }
    return Foco::Nenhum;
}

}  // namespace kv::registries
