#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

namespace kv::finance_collection {

// One collection document (one boleto copy) of the external engine. Members
// go by the engine's automation names; a member of an inner object by its
// path ("PadroesBoleto.Demonstrativo").
class DocumentoCobranca {
public:
    virtual ~DocumentoCobranca() = default;
    virtual void definir(const QString& membro, const QVariant& valor) = 0;
};

// The external collection engine of accounts set to print their boletos and
// write their remittance files outside the pack: an automation object whose
// members are set by name ("ArquivoRemessa.Sequencia",
// "PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto") and whose methods print
// or write the file. No engine is installed on this platform: the shipped
// binding refuses to start; a station that has one installs its factory.
class MecanismoCobranca {
public:
    static constexpr const char* kProgId = "CobreBemX.ContaCorrente";

    virtual ~MecanismoCobranca() = default;
    virtual void definir(const QString& membro, const QVariant& valor) = 0;
    virtual QVariant ler(const QString& membro) const = 0;
    // DocumentosCobranca.Add: a new document, owned by the engine.
    virtual DocumentoCobranca& DocumentosCobranca_Add() = 0;
    virtual void DocumentosCobranca_Clear() = 0;
    virtual void ImprimeBoletos() = 0;
    virtual void ImprimeBoletosSemPreview() = 0;
    virtual void GravaArquivoRemessa() = 0;

    using Fabrica = std::function<std::unique_ptr<MecanismoCobranca>()>;
    // Creates the engine; throws with the reason when none can be created.
    static std::unique_ptr<MecanismoCobranca> criar();
    // Replaces the binding (a station's engine, or a stand-in); an empty
    // factory brings the shipped one back.
    static void instalar(Fabrica fabrica);
};

}  // namespace kv::finance_collection
