#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <stdexcept>

namespace kv::fiscal {

// A run of the fiscal text file that stopped before anything was written,
// with the text the user is shown ("Problemas na seleção dos dados." and
// the error, "Arquivo inválido.").
class ErroTextoFiscal : public std::runtime_error {
public:
    explicit ErroTextoFiscal(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem)
    {
    }
    const QString& mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};

// What the fiscal text file is to hold.
struct PedidoTextoFiscal {
    QDate inicio;  // from 00:00:00
    QDate fim;     // to 23:59:59
    bool clientes = false;
    bool fornecedores = false;
    bool produtos = false;
    bool mercantil = false;
    bool entradas = false;
    bool dipi = false;
    bool conjugada = false;
    bool servicos = false;
    QString destino;
    QString empresa;              // the current company: its invoices
    QString empresaClientes;      // whose client registry
    QString empresaFornecedores;  // whose supplier registry
    // The family's bar ("Clientes", "Fornecedor", "Produtos"): its row of its rows.
    std::function<void(const QString& familia, int linha, int linhas)> progresso;
};

// The default destination: the data folder + "NS" + the first day, the
// last day and the month of the period + ".TXT" (March 2024: NS013103.TXT).
QString DestinoTextoFiscal(const QString& pastaDados, const QDate& inicio, const QDate& fim);

// The families of the file that this program writes: the participants
// (records 10), the product groups and products (12, 13), the outgoing
// form's invoices (20 and 24 of the entries issued on it, 21 and 25 of the
// goods invoices), the incoming invoices (20 and 24), the DIPI items (50),
// the service part of combined invoices and the service invoices (40).
bool FamiliaTextoFiscalConstruida(const QString& familia);

// Writes the file: the participants of the period, the groups and
// products, the incoming and the outgoing form's invoices, the DIPI items, the combined and
// the service invoices, each family only when asked. The selections run
// first (every value bound); the file is written under a temporary name beside the
// destination and takes its place when whole, so a run that fails leaves
// the destination as it was. Returns the lines written.
int GerarTextoFiscal(const PedidoTextoFiscal& pedido);

}  // namespace kv::fiscal
