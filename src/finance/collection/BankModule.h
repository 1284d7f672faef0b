#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>

#include "finance/collection/BoletoBarCode.h"

namespace kv::finance_collection {

class TgbTitulo;
class TgbCobranca;
struct RetornoLido;
enum class TLayoutArquivo;

// A bank the collection pack serves: its nosso-número digit and its free
// field (positions 20 to 44 of the bar code), and how its boleto prints the
// bank code, the typing line, the nosso número and the agency and code.
// Remittance and return files of each bank come with their modules later.
class BankModule {
public:
    virtual ~BankModule() = default;
    // The bank's code zero-filled to 3 ("033").
    virtual QString codigo() const = 0;
    // The digit printed after the code ("033-7").
    virtual QString digitoBanco() const = 0;
    virtual QString CalcularDigitoNossoNumero(const TgbTitulo& titulo) const = 0;
    // 25 digits; throws CodigoBarrasInvalido naming the title's field that
    // does not fit.
    virtual QString CampoLivre(const TgbTitulo& titulo) const = 0;
    virtual EstiloLinhaDigitavel estiloLinhaDigitavel() const { return EstiloLinhaDigitavel::Padrao; }
    // "Nosso Número" as printed: by default the number, "-" and its digit.
    virtual QString NossoNumeroImpresso(const TgbTitulo& titulo) const;
    // "Agência/Código" as printed: by default the agency, "-" its digit, "/"
    // the account, "-" its digit, each part only when given.
    virtual QString AgenciaCodigoImpresso(const TgbTitulo& titulo) const;
    // The bank whose files carry this bank's collection, zero-filled to 3:
    // its own code, or the code of the bank that took its collection over
    // (353 and 356 send and receive bank 033's files).
    virtual QString bancoDoArquivo() const { return codigo(); }
    // The remittance records (without line ends) of the collection's titles in
    // its layout. By default the bank has none: throws naming the bank.
    virtual QStringList GerarRemessa(const TgbCobranca& cobranca) const;
    // Reads a return file's lines in the layout its header gave into `lido`;
    // an error throws after the records read before it were added. By
    // default the bank has no return file: throws naming the bank.
    virtual void LerRetorno(const QStringList& linhas, TLayoutArquivo layout, RetornoLido& lido) const;
};

// A title of a bank the pack has no module for: the boleto run stops with
// this message.
class BancoSemModulo : public std::runtime_error {
public:
    explicit BancoSemModulo(const QString& banco);

protected:
    explicit BancoSemModulo(const std::string& mensagem) : std::runtime_error(mensagem) {}
};

// A title of a bank that no longer exists (its code taken over by another
// bank): the pack issues no boleto for it, and the run says so naming the bank.
class BancoNaoEmiteBoletos : public BancoSemModulo {
public:
    BancoNaoEmiteBoletos(const QString& banco, const QString& nome);
};

// The modules the pack has, by bank code. Banks 001, 021, 033, 104, 237,
// 341, 353, 356, 389 and 422 are there from the start; others are registered
// by whoever provides them (and tests register stand-ins).
class BankModules {
public:
    // The module of the bank (any zero-filling of the code), or null.
    static const BankModule* modulo(const QString& codigo);
    static const BankModule* modulo(int codigo) { return modulo(QString::number(codigo)); }
    // The module of the bank, or throws BancoSemModulo (BancoNaoEmiteBoletos
    // for a bank that no longer exists and has no module registered).
    static const BankModule& exigir(const QString& codigo);
    // The codes (zero-filled to 3, the bank's own first, then by code) of
    // the banks whose collection travels in that bank's files: the bank
    // itself and every module whose bancoDoArquivo() it is.
    static QStringList familiaDoArquivo(const QString& codigo);
    // Registers (or replaces) the module for its code.
    static void registrar(std::shared_ptr<const BankModule> modulo);
    // Takes a bank's module away; the built-in ones come back with restaurar().
    static void remover(const QString& codigo);
    static void restaurar();
};

}  // namespace kv::finance_collection
