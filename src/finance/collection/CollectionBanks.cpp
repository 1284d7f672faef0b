/*
 * Computes, for each bank, the check digits, the printed nosso número and the 25-digit campo livre
 * of a boleto, and hands remittance and return files to the bank's CNAB layout. Registry texts
 * first go through ajustar, which pads them but lets unfit ones through; MontarCampoLivre or
 * exigirDigitos then refuses those with CodigoBarrasInvalido. The printed number and the campo
 * livre derive their digits through the same methods, so both show the same values. Nothing is
 * kept between calls: each result comes from the title alone.
 */
#include "finance/collection/CollectionBanks.h"

#include "common/CheckDigits.h"
#include "common/Formatting.h"
#include "finance/collection/BoletoDigits.h"
#include "finance/collection/TgbTitulo.h"

#include <QSet>

namespace kv::finance_collection {

namespace {

// A number typed in a registry field as `tamanho` digits: leading zeros
// beyond the width dropped, zeros put in front up to it. Anything but digits
// comes back as it is, for the table to refuse.
QString ajustar(const QString& texto, int tamanho)
{
    // To 4 digits, "7" becomes "0007" and "00123" becomes "0123", but "12345" stays as it is:
    // significant digits are not cut, so the result can be longer than asked and the caller has to
    // check its size.
    QString t = texto.trimmed();
    if (!SoDigitos(t))
        return t;
    while (t.size() > tamanho && t.startsWith(u'0'))
        t.remove(0, 1);
    return CompletarZeros(t, tamanho);
}

QString digito(int d)
{
    return QString::number(d);
}

}  // namespace

// Joins the pieces in table order, which is the order of the digits in the barcode. A piece's key
// picks its value, while its nome is what the error shows to the user.
QString MontarCampoLivre(std::initializer_list<CampoLivreCampo> tabela, const QHash<QString, QString>& pecas)
{
    QString campo;
    for (const CampoLivreCampo& c : tabela) {
        const QString chave = QString::fromLatin1(c.peca);
        QString valor = pecas.value(chave);
        // An empty piece, or a key that pecas does not have, passes here and is filled with zeros,
        // so a misspelt key does not raise an error.
        if (!SoDigitos(valor) && !valor.isEmpty())
            throw CodigoBarrasInvalido(QString::fromUtf8(c.nome));
        valor = CompletarZeros(valor, c.tamanho);
        // Catches a piece longer than its slot, which would push every later digit out of place.
        if (valor.size() != c.tamanho)
            throw CodigoBarrasInvalido(QString::fromUtf8(c.nome));
        campo += valor;
    }
    return campo;
}

// Weights start at 2 on the rightmost digit and return to 2 after pesoMaximo. For "12" the sum is
// 2*2 + 1*3 = 7, so the digit is 11 - 7 = 4. The text must hold digits only, because digitValue
// returns -1 for other characters.
QString DigitoModulo11(const QString& digitos, int pesoMaximo, const QString& dez, const QString& onze)
{
    int soma = 0, peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        soma += digitos[i].digitValue() * peso;
        peso = peso == pesoMaximo ? 2 : peso + 1;
    }
    // Ranges from 1 to 11. Remainder 1 gives 10 and remainder 0 gives 11; neither is a single
    // digit, so the caller says what stands for each.
    const int d = 11 - soma % 11;
    if (d == 10)
        return dez;
    if (d == 11)
        return onze;
    return digito(d);
}

// ---- 001 ------------------------------------------------------------------

namespace {

// The length of the convênio selects the number format and the campo livre below, so only 4, 6 or
// 7 digits are accepted.
QString convenio(const TgbTitulo& t)
{
    const QString c = t.CodCedenteBanco.trimmed();
    if (!SoDigitos(c) || (c.size() != 4 && c.size() != 6 && c.size() != 7))
        throw CodigoBarrasInvalido(QStringLiteral("Convênio"));
    return c;
}

// The sequence of the nosso número: the text after the convênio when it
// starts with it, else the whole text.
QString sequencia(const TgbTitulo& t, const QString& conv)
{
    const QString n = t.NossoNumero.trimmed();
    // The strict size test keeps a number equal to the convênio whole instead of leaving an empty
    // sequence. With convênio 1234567, "12345670000000001" gives "0000000001".
    return n.size() > conv.size() && n.startsWith(conv) ? n.mid(conv.size()) : n;
}

}  // namespace

// Builds 17 digits for a 7-digit convênio (7 + 10) and 11 for the others (6 + 5 or 4 + 7). The
// length of the result matters to the callers: they use it to decide on the check digit and the
// campo livre.
QString BancoDoBrasil::NossoNumeroCompleto(const TgbTitulo& t)
{
    const QString conv = convenio(t);
    const QString seq = ajustar(sequencia(t, conv), conv.size() == 7 ? 10 : (conv.size() == 6 ? 5 : 7));
    // A 6-digit convênio with a longer sequence uses the free nosso número of 17 digits.
    if (conv.size() == 6 && seq.size() > 5)
        return ajustar(sequencia(t, conv), 17);
    // A sequence too long for its slot is still joined here, making the number longer; the campo
    // livre's width check then refuses it.
    return conv + seq;
}

// Returns empty text for a 17-digit number, which carries no check digit; NossoNumeroImpresso then
// leaves out the dash. In the 11-digit form a result of 10 is written as X.
QString BancoDoBrasil::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    const QString nn = NossoNumeroCompleto(t);
    return nn.size() == 17 ? QString() : DigitoModulo11(nn, 9, QStringLiteral("X"), QStringLiteral("0"));
}

QString BancoDoBrasil::NossoNumeroImpresso(const TgbTitulo& t) const
{
    const QString nn = NossoNumeroCompleto(t);
    const QString dv = CalcularDigitoNossoNumero(t);
    return dv.isEmpty() ? nn : nn + u'-' + dv;
}

// Three layouts, each adding up to 25 digits: 6 + 17 + 2 twice, and 11 + 4 + 8 + 2.
QString BancoDoBrasil::CampoLivre(const TgbTitulo& t) const
{
    const QString conv = convenio(t);
    const QString nn = NossoNumeroCompleto(t);
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    QHash<QString, QString> p{{"convenio", conv},
                              {"nosso", nn},
                              {"agencia", ajustar(c.CodigoAgencia, 4)},
                              {"conta", ajustar(c.NumeroConta, 8)},
                              {"carteira", ajustar(t.Carteira, 2)},
                              {"zeros", "000000"},
                              {"servico", "21"}};
    // Must be tested before the 17-digit length, since a 7-digit convênio also gives a 17-digit
    // number. Here the convênio is already inside that number and is not repeated.
    if (conv.size() == 7)
        return MontarCampoLivre(
            {{"zeros", 6, "Zeros"}, {"nosso", 17, "Nosso Número"}, {"carteira", 2, "Carteira"}}, p);
    // Only the long form of a 6-digit convênio gets here. Its number does not contain the
    // convênio, so that goes in front.
    if (nn.size() == 17)
        return MontarCampoLivre(
            {{"convenio", 6, "Convênio"}, {"nosso", 17, "Nosso Número"}, {"servico", 2, "Serviço"}}, p);
    return MontarCampoLivre({{"nosso", 11, "Nosso Número"},
                             {"agencia", 4, "Agência"},
                             {"conta", 8, "Conta"},
                             {"carteira", 2, "Carteira"}},
                            p);
}

// ---- 104 ------------------------------------------------------------------

QString BancoCaixa::DigitoCaixa(const QString& digitos)
{
    // Results of 10 and 11 both become 0. For "123456" the sum is 77, the remainder 0 and the
    // digit 0.
    return DigitoModulo11(digitos, 9, QStringLiteral("0"), QStringLiteral("0"));
}

QString BancoCaixa::NossoNumero17(const TgbTitulo& t)
{
    const QString carteira = t.Carteira.trimmed().toUpper();
    // A carteira starting with 2 or SR gives a leading 2; anything else, an empty carteira
    // included, gives 1.
    const QString modalidade = carteira.startsWith(u'2') || carteira.startsWith(QLatin1String("SR"))
                                   ? QStringLiteral("2")
                                   : QStringLiteral("1");
    const QString n = t.NossoNumero.trimmed();
    // A number already in the 17-digit form keeps it.
    if (n.size() == 17 && SoDigitos(n))
        return n;
    // With carteira SR, number 123 becomes "2", "4" and 123 filled to 15 digits. Other numbers
    // longer than 15 significant digits come out longer than 17 and are refused by the callers
    // that compute digits.
    return modalidade + u'4' + ajustar(n, 15);
}

QString BancoCaixa::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    const QString nn = NossoNumero17(t);
    // Tested before the sum because NossoNumero17 can return text of another length or with
    // letters in it.
    if (!SoDigitos(nn) || nn.size() != 17)
        throw CodigoBarrasInvalido(QStringLiteral("Nosso Número"));
    return DigitoCaixa(nn);
}

QString BancoCaixa::CampoLivre(const TgbTitulo& t) const
{
    const QString nn = NossoNumero17(t);
    if (!SoDigitos(nn) || nn.size() != 17)
        throw CodigoBarrasInvalido(QStringLiteral("Nosso Número"));
    const QString beneficiario = ajustar(t.CodCedenteBanco, 6);
    // Checked here and not left to MontarCampoLivre, because DigitoCaixa is computed from this
    // code before the table sees it.
    if (!SoDigitos(beneficiario) || beneficiario.size() != 6)
        throw CodigoBarrasInvalido(QStringLiteral("Código do Beneficiário"));
    // Splits the 17 digits: the first two become the constants, then follow groups of 3, 3 and 9.
    // The constants are placed between the groups, so the number is not contiguous in the campo
    // livre.
    const QHash<QString, QString> p{
        {"beneficiario", beneficiario}, {"dvBeneficiario", DigitoCaixa(beneficiario)},
        {"seq1", nn.mid(2, 3)},         {"constante1", nn.mid(0, 1)},
        {"seq2", nn.mid(5, 3)},         {"constante2", nn.mid(1, 1)},
        {"seq3", nn.mid(8, 9)}};
    const QString semDigito = MontarCampoLivre({{"beneficiario", 6, "Código do Beneficiário"},
                                                {"dvBeneficiario", 1, "Código do Beneficiário"},
                                                {"seq1", 3, "Nosso Número"},
                                                {"constante1", 1, "Nosso Número"},
                                                {"seq2", 3, "Nosso Número"},
                                                {"constante2", 1, "Nosso Número"},
                                                {"seq3", 9, "Nosso Número"}},
                                               p);
    // The last digit covers the 24 before it, including the beneficiary's own check digit, so it
    // has to be computed after they are joined.
    return semDigito + DigitoCaixa(semDigito);
}

QString BancoCaixa::NossoNumeroImpresso(const TgbTitulo& t) const
{
    return NossoNumero17(t) + u'-' + CalcularDigitoNossoNumero(t);
}

// The code's digit is computed as in CampoLivre, so the printed code matches the barcode.
QString BancoCaixa::AgenciaCodigoImpresso(const TgbTitulo& t) const
{
    const QString beneficiario = ajustar(t.CodCedenteBanco, 6);
    return ajustar(t.Cedente.ContaBancaria.CodigoAgencia, 4) + u'/' + beneficiario + u'-' +
           DigitoCaixa(beneficiario);
}

// ---- 237 ------------------------------------------------------------------

QString BancoBradesco::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    // Covers the 2-digit carteira and the 11-digit number with weights up to 7. For 09 and
    // 00000000002 the sum is 9*7 + 2*2 = 67, the remainder 1 and the result 10, which is written
    // as P.
    return DigitoModulo11(ajustar(t.Carteira, 2) + ajustar(t.NossoNumero, 11), 7, QStringLiteral("P"),
                          QStringLiteral("0"));
}

QString BancoBradesco::NossoNumeroImpresso(const TgbTitulo& t) const
{
    return ajustar(t.Carteira, 2) + u'/' + ajustar(t.NossoNumero, 11) + u'-' + CalcularDigitoNossoNumero(t);
}

QString BancoBradesco::CampoLivre(const TgbTitulo& t) const
{
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    // Adds up to 4 + 2 + 11 + 7 + 1 = 25. Neither the number's digit nor the account's digit is
    // part of it.
    return MontarCampoLivre({{"agencia", 4, "Agência"},
                             {"carteira", 2, "Carteira"},
                             {"nosso", 11, "Nosso Número"},
                             {"conta", 7, "Conta"},
                             {"zero", 1, "Zero"}},
                            {{"agencia", ajustar(c.CodigoAgencia, 4)},
                             {"carteira", ajustar(t.Carteira, 2)},
                             {"nosso", ajustar(t.NossoNumero, 11)},
                             {"conta", ajustar(c.NumeroConta, 7)},
                             {"zero", "0"}});
}

// ---- 341 ------------------------------------------------------------------

BancoItau::Grupo BancoItau::GrupoDaCarteira(const QString& carteira)
{
    static const QSet<int> semAgenciaConta{126, 131, 146, 150, 168};
    static const QSet<int> comSeuNumero{106, 107, 122, 142, 143, 195, 196, 198};
    // Compares as a number, so leading zeros do not matter. Text that is not a number gives 0,
    // which is in neither set and falls to Padrao.
    const int c = carteira.trimmed().toInt();
    if (semAgenciaConta.contains(c))
        return Grupo::SemAgenciaConta;
    if (comSeuNumero.contains(c))
        return Grupo::ComSeuNumero;
    return Grupo::Padrao;
}

// One digit over agency and account together. The printed code and the campo livre both take it
// from here and not from the registered account digit.
QString BancoItau::DacAgenciaConta(const TgbTitulo& t)
{
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    return digito(CalcularModulo10(ajustar(c.CodigoAgencia, 4) + ajustar(c.NumeroConta, 5)));
}

// The carteira's group decides what is added to carteira and number before the modulo 10: nothing,
// the document number and client code, or the agency and account. A carteira moved to another
// group changes the digit of its boletos.
QString BancoItau::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    const QString carteiraNosso = ajustar(t.Carteira, 3) + ajustar(t.NossoNumero, 8);
    switch (GrupoDaCarteira(t.Carteira)) {
    case Grupo::SemAgenciaConta:
        return digito(CalcularModulo10(carteiraNosso));
    case Grupo::ComSeuNumero:
        return digito(
            CalcularModulo10(carteiraNosso + ajustar(t.NumeroDocumento, 7) + ajustar(t.CodCedenteBanco, 5)));
    case Grupo::Padrao:
        break;
    }
    // The standard case is placed after the switch so that every path returns a value. Agency and
    // account go in front of the carteira here, unlike the additions above.
    return digito(CalcularModulo10(ajustar(c.CodigoAgencia, 4) + ajustar(c.NumeroConta, 5) + carteiraNosso));
}

QString BancoItau::NossoNumeroImpresso(const TgbTitulo& t) const
{
    return ajustar(t.Carteira, 3) + u'/' + ajustar(t.NossoNumero, 8) + u'-' + CalcularDigitoNossoNumero(t);
}

QString BancoItau::AgenciaCodigoImpresso(const TgbTitulo& t) const
{
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    return ajustar(c.CodigoAgencia, 4) + u'/' + ajustar(c.NumeroConta, 5) + u'-' + DacAgenciaConta(t);
}

QString BancoItau::CampoLivre(const TgbTitulo& t) const
{
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    // Holds the pieces of both layouts. Only those named by the chosen table are checked, so a
    // document number with letters is refused by MontarCampoLivre in the ComSeuNumero layout
    // alone.
    const QHash<QString, QString> p{{"carteira", ajustar(t.Carteira, 3)},
                                    {"nosso", ajustar(t.NossoNumero, 8)},
                                    {"dac", CalcularDigitoNossoNumero(t)},
                                    {"agencia", ajustar(c.CodigoAgencia, 4)},
                                    {"conta", ajustar(c.NumeroConta, 5)},
                                    {"dacConta", DacAgenciaConta(t)},
                                    {"seuNumero", ajustar(t.NumeroDocumento, 7)},
                                    {"cliente", ajustar(t.CodCedenteBanco, 5)},
                                    {"zeros", "000"},
                                    {"zero", "0"}};
    if (GrupoDaCarteira(t.Carteira) == Grupo::ComSeuNumero)
        return MontarCampoLivre({{"carteira", 3, "Carteira"},
                                 {"nosso", 8, "Nosso Número"},
                                 {"seuNumero", 7, "Número do Documento"},
                                 {"cliente", 5, "Código da Empresa no Banco"},
                                 {"dac", 1, "Nosso Número"},
                                 {"zero", 1, "Zero"}},
                                p);
    // Also serves SemAgenciaConta: that group differs in how the digit is computed, not in the
    // layout, and still carries agency and account. Both layouts add up to 25.
    return MontarCampoLivre({{"carteira", 3, "Carteira"},
                             {"nosso", 8, "Nosso Número"},
                             {"dac", 1, "Nosso Número"},
                             {"agencia", 4, "Agência"},
                             {"conta", 5, "Conta"},
                             {"dacConta", 1, "Conta"},
                             {"zeros", 3, "Zero"}},
                            p);
}

// ---- 021 ------------------------------------------------------------------

namespace {

// Modulo 11 over `digitos`, weights 2 to `pesoMaximo` from the right: the
// remainder of the weighted sum.
int restoModulo11(const QString& digitos, int pesoMaximo)
{
    // Returns the bare remainder, unlike DigitoModulo11, because the banks below treat remainders
    // 0 and 1 in different ways.
    int soma = 0, peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        soma += digitos[i].digitValue() * peso;
        peso = peso == pesoMaximo ? 2 : peso + 1;
    }
    return soma % 11;
}

int digitoRestoZeroUm(const QString& digitos, int pesoMaximo)
{
    const int r = restoModulo11(digitos, pesoMaximo);
    // Remainders 0 and 1 would give 11 and 10, so both become 0; 2 to 10 give 9 to 1.
    return r < 2 ? 0 : 11 - r;
}

// Closes the gap ajustar leaves open: text that is too long or not numeric stops here, before a
// digit is computed from it. nome is the field shown in the error.
QString exigirDigitos(const QString& valor, int tamanho, const char* nome)
{
    if (!SoDigitos(valor) || valor.size() != tamanho)
        throw CodigoBarrasInvalido(QString::fromUtf8(nome));
    return valor;
}

}  // namespace

QString BancoBanestes::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    // The second digit depends on the first, which is appended before the second sum. For 00000001
    // the first sum is 2 and gives 9; then 9*2 + 1*3 = 21, remainder 10, gives 1, so the pair is
    // "91".
    const QString nosso = exigirDigitos(ajustar(t.NossoNumero, 8), 8, "Nosso Número");
    const QString d1 = digito(digitoRestoZeroUm(nosso, 9));
    return d1 + digito(digitoRestoZeroUm(nosso + d1, 10));
}

// The first digit is modulo 10 over the 23 digits, the second modulo 11 over those plus the first,
// with weights up to 7.
QString BancoBanestes::DuploDigito(const QString& digitos23)
{
    int d1 = CalcularModulo10(digitos23);
    for (;;) {
        const int r = restoModulo11(digitos23 + digito(d1), 7);
        if (r == 0)
            return digito(d1) + u'0';
        // Remainders 2 to 10 give a second digit from 9 down to 1.
        if (r != 1)
            return digito(d1) + digito(11 - r);
        // A second digit of 10 is no digit: the first moves on (9 to 0).
        d1 = (d1 + 1) % 10;
    }
}

QString BancoBanestes::NossoNumeroImpresso(const TgbTitulo& t) const
{
    return ajustar(t.NossoNumero, 8) + u'-' + CalcularDigitoNossoNumero(t);
}

QString BancoBanestes::CampoLivre(const TgbTitulo& t) const
{
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    const QString tipo = ajustar(t.Carteira, 1);
    // The size test comes first so that the comparisons see one character. A carteira of "02"
    // becomes "2" and passes, while "11" keeps two digits and is refused.
    if (tipo.size() != 1 || tipo < u'2' || tipo > u'7')
        throw CodigoBarrasInvalido(QStringLiteral("Carteira"));
    // Makes 23 digits, to which the double digit adds the last two. The account's digit is joined
    // before the zeros are filled in: account 1234 with digit 5 becomes "00000012345".
    const QString semDigitos = MontarCampoLivre({{"nosso", 8, "Nosso Número"},
                                                 {"conta", 11, "Conta"},
                                                 {"tipo", 1, "Carteira"},
                                                 {"banco", 3, "Banco"}},
                                                {{"nosso", ajustar(t.NossoNumero, 8)},
                                                 {"conta", ajustar(c.NumeroConta.trimmed() + c.DigitoConta.trimmed(), 11)},
                                                 {"tipo", tipo},
                                                 {"banco", codigo()}});
    return semDigitos + DuploDigito(semDigitos);
}

// ---- 389 ------------------------------------------------------------------

QString BancoMercantil::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    // The agency takes part in the digit, so the same number has to be recalculated when its
    // agency changes. Both parts are checked at full width because a shorter one would shift the
    // weights.
    const QString agencia = exigirDigitos(ajustar(t.Cedente.ContaBancaria.CodigoAgencia, 4), 4, "Agência");
    const QString nosso = exigirDigitos(ajustar(t.NossoNumero, 10), 10, "Nosso Número");
    return digito(digitoRestoZeroUm(agencia + nosso, 9));
}

QString BancoMercantil::NossoNumeroImpresso(const TgbTitulo& t) const
{
    return ajustar(t.NossoNumero, 10) + u'-' + CalcularDigitoNossoNumero(t);
}

QString BancoMercantil::CampoLivre(const TgbTitulo& t) const
{
    // Adds up to 4 + 10 + 1 + 9 + 1 = 25. The last digit depends on the title's discount: "0" when
    // it is above zero, otherwise "2", so changing the discount changes the barcode.
    return MontarCampoLivre({{"agencia", 4, "Agência"},
                             {"nosso", 10, "Nosso Número"},
                             {"dv", 1, "Nosso Número"},
                             {"contrato", 9, "Código da Empresa no Banco"},
                             {"desconto", 1, "Desconto"}},
                            {{"agencia", ajustar(t.Cedente.ContaBancaria.CodigoAgencia, 4)},
                             {"nosso", ajustar(t.NossoNumero, 10)},
                             {"dv", CalcularDigitoNossoNumero(t)},
                             {"contrato", ajustar(t.CodCedenteBanco, 9)},
                             {"desconto", t.ValorDesconto > Decimal() ? "0" : "2"}});
}

QString BancoMercantil::AgenciaCodigoImpresso(const TgbTitulo& t) const
{
    // Shows the contract code from CodCedenteBanco, not the account number, matching the piece
    // used in CampoLivre.
    return ajustar(t.Cedente.ContaBancaria.CodigoAgencia, 4) + u'/' + ajustar(t.CodCedenteBanco, 9);
}

// ---- 422 ------------------------------------------------------------------

QString BancoSafra::CalcularDigitoNossoNumero(const TgbTitulo& t) const
{
    const QString nosso = exigirDigitos(ajustar(t.NossoNumero, 8), 8, "Nosso Número");
    const int r = restoModulo11(nosso, 9);
    // Remainder 0 gives 1 here, so digitoRestoZeroUm does not serve. 00000014 sums to 11,
    // remainder 0, digit 1; 00000006 sums to 12, remainder 1, digit 0.
    return digito(r == 0 ? 1 : (r == 1 ? 0 : 11 - r));
}

QString BancoSafra::NossoNumeroImpresso(const TgbTitulo& t) const
{
    return ajustar(t.NossoNumero, 8) + u'-' + CalcularDigitoNossoNumero(t);
}

QString BancoSafra::CampoLivre(const TgbTitulo& t) const
{
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    // Adds up to 1 + 5 + 9 + 8 + 1 + 1 = 25. Agency and account include their own digits, joined
    // before the filling so that the digit stays in the last place.
    return MontarCampoLivre(
        {{"sistema", 1, "Sistema"},
         {"agencia", 5, "Agência"},
         {"conta", 9, "Conta"},
         {"nosso", 8, "Nosso Número"},
         {"dv", 1, "Nosso Número"},
         {"tipo", 1, "Tipo de Cobrança"}},
        {{"sistema", "7"},
         {"agencia", ajustar(c.CodigoAgencia.trimmed() + c.DigitoAgencia.trimmed(), 5)},
         {"conta", ajustar(c.NumeroConta.trimmed() + c.DigitoConta.trimmed(), 9)},
         {"nosso", ajustar(t.NossoNumero, 8)},
         {"dv", CalcularDigitoNossoNumero(t)},
         {"tipo", "2"}});
}

QString BancoSafra::AgenciaCodigoImpresso(const TgbTitulo& t) const
{
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    // Agency and account are built just as in CampoLivre, digits included; a change in one has to
    // be made in the other.
    return ajustar(c.CodigoAgencia.trimmed() + c.DigitoAgencia.trimmed(), 5) + u'/' +
           ajustar(c.NumeroConta.trimmed() + c.DigitoConta.trimmed(), 9);
}

}  // namespace kv::finance_collection

// ---- Remittance and return files -------------------------------------------

#include "finance/collection/LayoutCnab240.h"
#include "finance/collection/LayoutCnab400.h"
#include "finance/collection/TgbTitulo.h"

namespace kv::finance_collection {

namespace {

// Compares the layout the bank uses with the one found in the file and stops before any line is
// read by the wrong table. The message handles two layouts only: whatever is not laCNAB240 is
// named as 400.
void exigirLayout(const QString& banco, TLayoutArquivo esperado, TLayoutArquivo lido)
{
    if (esperado == lido)
        return;
    const bool e240 = esperado == TLayoutArquivo::laCNAB240;
    throw std::runtime_error(QStringLiteral("O banco %1 lê retornos CNAB %2; este arquivo tem registros de %3 posições.")
                                 .arg(banco, e240 ? QStringLiteral("240") : QStringLiteral("400"),
                                      e240 ? QStringLiteral("400") : QStringLiteral("240"))
                                 .toStdString());
}

}  // namespace

QStringList RemessaCnab240(int banco, const TgbCobranca& cobranca)
{
    // The bank number selects the layout description; the generator itself is shared by the banks
    // of this format.
    return GerarRemessaCnab240(LayoutCnab240DoBanco(banco), cobranca);
}

void RetornoCnab240(int banco, const QStringList& linhas, TLayoutArquivo layout, RetornoLido& lido)
{
    const LayoutCnab240& l = LayoutCnab240DoBanco(banco);
    // Must come before the reading, so that a file of the other format gives this message and
    // leaves lido untouched.
    exigirLayout(l.banco, TLayoutArquivo::laCNAB240, layout);
    LerRetornoCnab240(l, linhas, lido);
}

QStringList RemessaCnab400(int banco, const TgbCobranca& cobranca)
{
    return GerarRemessaCnab400(LayoutCnab400DoBanco(banco), cobranca);
}

void RetornoCnab400(int banco, const QStringList& linhas, TLayoutArquivo layout, RetornoLido& lido)
{
    const LayoutCnab400& l = LayoutCnab400DoBanco(banco);
    // The same order as for 240 positions: layout check first, then the reading fills lido.
    exigirLayout(l.banco, TLayoutArquivo::laCNAB400, layout);
    LerRetornoCnab400(l, linhas, lido);
}

// Ties each bank to its format: 1 and 104 use 240 positions, 237 and 341 use 400. Writing and
// reading of one bank must name the same number and format, or its returns would be read by
// another bank's layout.
QStringList BancoDoBrasil::GerarRemessa(const TgbCobranca& c) const { return RemessaCnab240(1, c); }
void BancoDoBrasil::LerRetorno(const QStringList& l, TLayoutArquivo f, RetornoLido& r) const { RetornoCnab240(1, l, f, r); }
QStringList BancoCaixa::GerarRemessa(const TgbCobranca& c) const { return RemessaCnab240(104, c); }
void BancoCaixa::LerRetorno(const QStringList& l, TLayoutArquivo f, RetornoLido& r) const { RetornoCnab240(104, l, f, r); }
QStringList BancoBradesco::GerarRemessa(const TgbCobranca& c) const { return RemessaCnab400(237, c); }
void BancoBradesco::LerRetorno(const QStringList& l, TLayoutArquivo f, RetornoLido& r) const { RetornoCnab400(237, l, f, r); }
QStringList BancoItau::GerarRemessa(const TgbCobranca& c) const { return RemessaCnab400(341, c); }
void BancoItau::LerRetorno(const QStringList& l, TLayoutArquivo f, RetornoLido& r) const { RetornoCnab400(341, l, f, r); }

}  // namespace kv::finance_collection
