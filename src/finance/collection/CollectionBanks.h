#pragma once

#include <QHash>
#include <QString>
#include <initializer_list>

#include "finance/collection/BankModule.h"

namespace kv::finance_collection {

// One field of a free field: the piece of the title it takes, its width
// (digits, zero-filled on the left) and the name a refusal gives it.
struct CampoLivreCampo {
    const char* peca;
    int tamanho;
    const char* nome;
};

// The free field laid out by its table: each piece of `pecas` zero-filled to
// its width. A piece longer than its width, or not all digits, refuses the
// bar code naming the field.
QString MontarCampoLivre(std::initializer_list<CampoLivreCampo> tabela, const QHash<QString, QString>& pecas);

// The modulo-11 digit of the banks that write 10 as "X" (or another
// character) and 11 as 0: 11 less the weighted sum's remainder, weights 2 to
// `pesoMaximo` from the right.
QString DigitoModulo11(const QString& digitos, int pesoMaximo, const QString& dez, const QString& onze);

// 001: the convênio (the company's code at the bank) of 4, 6 or 7 digits
// decides the nosso número (convênio and sequence, 11 digits with a digit, or
// 17 without) and the free field.
class BancoDoBrasil : public BankModule {
public:
    QString codigo() const override { return QStringLiteral("001"); }
    QString digitoBanco() const override { return QStringLiteral("9"); }
    QString CalcularDigitoNossoNumero(const TgbTitulo& titulo) const override;
    QString CampoLivre(const TgbTitulo& titulo) const override;
    QString NossoNumeroImpresso(const TgbTitulo& titulo) const override;
    // The whole nosso número: the convênio followed by the sequence.
    QStringList GerarRemessa(const TgbCobranca& cobranca) const override;
    void LerRetorno(const QStringList& linhas, TLayoutArquivo layout, RetornoLido& lido) const override;
    static QString NossoNumeroCompleto(const TgbTitulo& titulo);
};

// 104, the beneficiary-code collection: the beneficiary code with its digit,
// the 17-digit nosso número spread over the free field with its two
// constants, and the free field's own digit.
class BancoCaixa : public BankModule {
public:
    QString codigo() const override { return QStringLiteral("104"); }
    QString digitoBanco() const override { return QStringLiteral("0"); }
    QString CalcularDigitoNossoNumero(const TgbTitulo& titulo) const override;
    QString CampoLivre(const TgbTitulo& titulo) const override;
    QString AgenciaCodigoImpresso(const TgbTitulo& titulo) const override;
    // The 17-digit number the bar code carries (modality, issue and the
    // sequence), "-" and its digit.
    QString NossoNumeroImpresso(const TgbTitulo& titulo) const override;
    // Modalidade (1 registered, 2 unregistered, by the carteira), issue by
    // the beneficiary (4), then the sequence in 15 digits.
    QStringList GerarRemessa(const TgbCobranca& cobranca) const override;
    void LerRetorno(const QStringList& linhas, TLayoutArquivo layout, RetornoLido& lido) const override;
    static QString NossoNumero17(const TgbTitulo& titulo);
    static QString DigitoCaixa(const QString& digitos);
};

// 237: agency, carteira, the 11-digit nosso número, account and a zero; the
// nosso-número digit is modulo 11 base 7 over the carteira and the number,
// "P" for remainder 1.
class BancoBradesco : public BankModule {
public:
    QString codigo() const override { return QStringLiteral("237"); }
    QString digitoBanco() const override { return QStringLiteral("2"); }
    QString CalcularDigitoNossoNumero(const TgbTitulo& titulo) const override;
    QString CampoLivre(const TgbTitulo& titulo) const override;
    QString NossoNumeroImpresso(const TgbTitulo& titulo) const override;
    QStringList GerarRemessa(const TgbCobranca& cobranca) const override;
    void LerRetorno(const QStringList& linhas, TLayoutArquivo layout, RetornoLido& lido) const override;
};

// 341: carteira, the 8-digit nosso número and its DAC (over agency, account,
// carteira and number, or carteira and number alone for the carteiras that
// leave the account out), agency, account and their DAC. The carteiras with
// the client's own number carry the document and client codes instead.
class BancoItau : public BankModule {
public:
    QString codigo() const override { return QStringLiteral("341"); }
    QString digitoBanco() const override { return QStringLiteral("7"); }
    QString CalcularDigitoNossoNumero(const TgbTitulo& titulo) const override;
    QString CampoLivre(const TgbTitulo& titulo) const override;
    QString NossoNumeroImpresso(const TgbTitulo& titulo) const override;
    QString AgenciaCodigoImpresso(const TgbTitulo& titulo) const override;
    QStringList GerarRemessa(const TgbCobranca& cobranca) const override;
    void LerRetorno(const QStringList& linhas, TLayoutArquivo layout, RetornoLido& lido) const override;
    // The DAC of agency and account.
    static QString DacAgenciaConta(const TgbTitulo& titulo);
    enum class Grupo { Padrao, SemAgenciaConta, ComSeuNumero };
    static Grupo GrupoDaCarteira(const QString& carteira);
};

// 021: the nosso número (8 digits, without its two digits), the account with
// its digit (11), the collection type from the carteira (2 unregistered, 3
// pledged, 4 to 7 registered), the bank's code and the free field's own two
// digits (modulo 10, then modulo 11 weights 2 to 7 over it, the first moved
// on by one while the second would be 10). The nosso número's two digits are
// modulo 11, weights 2 to 9 over the number and 2 to 10 over the number and
// the first digit, remainders 0 and 1 giving 0.
class BancoBanestes : public BankModule {
public:
    QString codigo() const override { return QStringLiteral("021"); }
    QString digitoBanco() const override { return QStringLiteral("3"); }
    QString CalcularDigitoNossoNumero(const TgbTitulo& titulo) const override;
    QString CampoLivre(const TgbTitulo& titulo) const override;
    // The zero-filled number, "-" and its digit(s).
    QString NossoNumeroImpresso(const TgbTitulo& titulo) const override;
    // The two digits of a free field's first 23.
    static QString DuploDigito(const QString& digitos23);
};

// 389: agency (4), the nosso número (10) with its digit (modulo 11, weights
// 2 to 9 over agency and number, remainders 0 and 1 giving 0), the
// company's contract at the bank (9) and the discount flag (0 with a
// discount, 2 without).
class BancoMercantil : public BankModule {
public:
    QString codigo() const override { return QStringLiteral("389"); }
    QString digitoBanco() const override { return QStringLiteral("1"); }
    QString CalcularDigitoNossoNumero(const TgbTitulo& titulo) const override;
    QString CampoLivre(const TgbTitulo& titulo) const override;
    // The zero-filled number, "-" and its digit(s).
    QString NossoNumeroImpresso(const TgbTitulo& titulo) const override;
    QString AgenciaCodigoImpresso(const TgbTitulo& titulo) const override;
};

// 422, registered collection: the system "7", agency with its digit (5),
// account with its digit (9), the nosso número (8) with its digit (modulo
// 11, weights 2 to 9; remainder 0 gives 1 and remainder 1 gives 0) and the
// collection type "2".
class BancoSafra : public BankModule {
public:
    QString codigo() const override { return QStringLiteral("422"); }
    QString digitoBanco() const override { return QStringLiteral("7"); }
    QString CalcularDigitoNossoNumero(const TgbTitulo& titulo) const override;
    QString CampoLivre(const TgbTitulo& titulo) const override;
    // The zero-filled number, "-" and its digit(s).
    QString NossoNumeroImpresso(const TgbTitulo& titulo) const override;
    QString AgenciaCodigoImpresso(const TgbTitulo& titulo) const override;
};

// The remittance lines and the return reading of the banks whose layouts
// are tables (CNAB 240: 1, 33, 104; CNAB 400: 237, 341). A return of the
// other layout is refused naming both.
QStringList RemessaCnab240(int banco, const TgbCobranca& cobranca);
void RetornoCnab240(int banco, const QStringList& linhas, TLayoutArquivo layout, RetornoLido& lido);
QStringList RemessaCnab400(int banco, const TgbCobranca& cobranca);
void RetornoCnab400(int banco, const QStringList& linhas, TLayoutArquivo layout, RetornoLido& lido);

}  // namespace kv::finance_collection
