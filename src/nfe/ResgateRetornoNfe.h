#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <vector>

namespace kv::nfe {

class TdmNfe;

// Repairs NF-e whose send returns were lost, from the files the NF-e
// component left in its log folder: the receipt, the sent lot's name and its
// text go into the invoice, each is consulted at the authority up to the
// company's attempts + 1 times, and an authorised one gets its protocol; the
// others become 'P'. Every change is written as soon as it is made.
class ResgateRetornoNfe {
public:
    struct Opcoes {
        QString empresa;
        QString pastaPrograma;                // empty: the program's folder
        std::function<void(int ms)> esperar;  // the pause between consultations; none: no pause
        std::function<void(int feitas, int total)> progresso;
    };
    // Reads the company's number of attempts (3 when missing or below 1).
    explicit ResgateRetornoNfe(Opcoes opcoes);
    int tentativas() const { return tentativas_; }

    // "Por Favor Informe a Data Inicial!" / "...Final!" for a box without a digit.
    enum class Datas { Validas, SemInicial, SemFinal };
    static Datas ValidarDatas(const QString& inicial, const QString& final);

    // The company's invoices of the period not refused, cancelled or voided,
    // signed, whose log or send-file name is missing.
    std::vector<QVariantMap> SelecionarNotas(const QDate& inicial, const QDate& final) const;

    // The log folder: Nfe/Log/ under the program folder, with the company's
    // month folders under it.
    QString pastaLog() const;
    // The last name (in name order) of the log folder's files of that
    // invoice's receipt or sent lot; a file of another invoice whose key
    // ends in the same digits is never taken. Empty when none.
    QString ArquivoRecibo(int registro) const;
    QString ArquivoEnvio(int registro) const;
    // The receipt number in the invoice's receipt file; empty without one.
    QString LerRecibo(int registro) const;

    // Consults one listed invoice; true when its protocol was stored.
    bool ConsultarRetorno(TdmNfe& dm, const QVariantMap& nota);

    // The run over the listed invoices; gives the invoices left 'P'.
    std::vector<QVariantMap> Executar(TdmNfe* dm, const std::vector<QVariantMap>& notas);
    // "Processo Concluído com Sucesso! ..." for what was left.
    static QString MensagemFinal(size_t pendentes);

private:
    QString arquivoDe(int registro, const QString& sufixo) const;
    Opcoes o_;
    int tentativas_ = 3;
};

// Writes again the recipient's XML of NF-e `id` from the sent-lot file and a
// consultation-return file into `destino` (a folder: as <key>-nfe.xml there); std::runtime_error when a file
// cannot be read or holds no authorised NF-e of that id.
void regerarXmlNfe(const QString& id, const QString& arquivoLote, const QString& destino,
                   const QString& arquivoRetorno);

}  // namespace kv::nfe
