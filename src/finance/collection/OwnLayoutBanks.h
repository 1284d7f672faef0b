#pragma once

#include "finance/collection/BankModule.h"

namespace kv::finance_collection {

// Banks 033 and 353: the nosso número is 12 digits of the document number
// with a modulo-11 digit; the free field is "9", the company's code at the
// bank (7), the nosso número with its digit (13), "0" and the carteira (3).
class BancoSantander : public BankModule {
public:
    explicit BancoSantander(int codigo) : codigo_(codigo) {}
    QString codigo() const override;
    QString digitoBanco() const override;
    QString CalcularDigitoNossoNumero(const TgbTitulo& titulo) const override;
    QString CampoLivre(const TgbTitulo& titulo) const override;
    EstiloLinhaDigitavel estiloLinhaDigitavel() const override
    {
        return EstiloLinhaDigitavel::PontoAntesDigito;
    }
    // The remittance of 033 and 353 is bank 033's CNAB 240 file; 033 reads
    // its CNAB 240 return (a return of 353's titles comes from 033).
    QString bancoDoArquivo() const override { return QStringLiteral("033"); }
    QStringList GerarRemessa(const TgbCobranca& cobranca) const override;
    void LerRetorno(const QStringList& linhas, TLayoutArquivo layout, RetornoLido& lido) const override;

    // The carteira as the free field takes it: trimmed, zero-filled to 3,
    // cut to 3.
    static QString Carteira3(const QString& carteira);

private:
    int codigo_;
};

// Bank 356: the nosso número is the 13-digit document number; the free field
// is the agency (4), the account (7), the collection digit and the nosso
// número (13). The collection digit is the modulo 10 of the nosso número,
// the agency and the account.
class BancoReal : public BankModule {
public:
    QString codigo() const override { return QStringLiteral("356"); }
    QString digitoBanco() const override { return QStringLiteral("5"); }
    // The collection digit.
    QString CalcularDigitoNossoNumero(const TgbTitulo& titulo) const override;
    QString CampoLivre(const TgbTitulo& titulo) const override;
    QString NossoNumeroImpresso(const TgbTitulo& titulo) const override;
    QString AgenciaCodigoImpresso(const TgbTitulo& titulo) const override;
    // Bank 033's CNAB 240 file, the bank that took 356's collection over.
    QString bancoDoArquivo() const override { return QStringLiteral("033"); }
    QStringList GerarRemessa(const TgbCobranca& cobranca) const override;

    // Characters 3 to 6 of the agency and the account from its 4th character.
    static QString Agencia4(const TgbTitulo& titulo);
    static QString Conta7(const TgbTitulo& titulo);
};

}  // namespace kv::finance_collection
