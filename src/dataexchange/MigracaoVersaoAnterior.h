#pragma once

#include "platform/Decimal.h"

#include <QDate>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

namespace kv::dataexchange {

// What the user chose for a migration from the previous version.
struct EscolhasMigracao {
    QString pasta;  // the previous version's folder; titles in its "Vimbra" subfolder
    bool clientes = false;
    bool fornecedores = false;
    bool receitasDespesas = false;
    bool pagar = false;
    bool receber = false;
    bool porEmissao = false;  // only titles issued from `de` to `ate`
    QDate de;
    QDate ate;
    QString empresa;  // the current company

    bool cadastros() const { return clientes || fornecedores || receitasDespesas; }
    bool titulos() const { return pagar || receber; }
};

// How a run reports and is stopped: `avancar` after each record read,
// `situacao` with the status line of each title, `parar` asked before each
// record ("Parar" ends the unit under way, which is rolled back), `anotar`
// with a line for the run's list of what a record was stored without (a
// client or supplier without CPF or CGC).
struct AcompanhamentoMigracao {
    std::function<void()> avancar;
    std::function<void(const QString&)> situacao;
    std::function<bool()> parar;
    std::function<void(const QString&)> anotar;
};

// A stop the run gives the user as a warning: a missing account or type.
class AvisoMigracao : public std::runtime_error {
public:
    explicit AvisoMigracao(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem)
    {
    }
    const QString& mensagem() const { return mensagem_; }

private:
    QString mensagem_;
};

// The old files by kind.
QString ArquivoClientesFornecedores(const QString& pasta);  // CFA.dbf
QString ArquivoReceitasDespesas(const QString& pasta);      // DRA.dbf
QString ArquivoContasPagar(const QString& pasta);           // Vimbra/CPA.dbf
QString ArquivoContasReceber(const QString& pasta);         // Vimbra/CRA.dbf

// The records the run will read, the titles in the period only. A file that
// does not open throws ErroDbf with the message of its kind ("Erro ao Abrir
// a Tabela de Cliente Fornecedor", ...); a file missing a field the run reads
// throws naming file and field.
int ContarRegistrosMigracao(const EscolhasMigracao& escolhas);

// The configuration keys the titles' lines use, 0 when blank; `existe` false
// when the company has no CODIGOS row.
struct CodigosMigracao {
    bool existe = false;
    int jurDespesa = 0;
    int jurReceita = 0;
    int desDespesa = 0;
    int desReceita = 0;
};
CodigosMigracao LerCodigosMigracao(const QString& empresa);
// After the configuration form: "Tabela de Código não Preenchido", or
// "Código não Preenchido" for one of the four keys blank; empty when complete.
QString ConferirCodigosMigracao(const QString& empresa);

// The rows each table loses, as lines "TABELA: n registro(s)"; for the
// registers of the first unit, or the accounts, types and banks a rebuild
// clears.
QStringList LinhasPerdidasCadastros(const EscolhasMigracao& escolhas);
QStringList LinhasPerdidasContasTiposBancos();

// The first unit of work: clients and suppliers, then the revenue and
// expense codes, ending with every CODIGOS row deleted. False when stopped
// (nothing of it stays); a failure rolls it back and throws, a code whose
// group or item is not a number (ErroDbf naming file, record and field)
// included. A client or supplier without CPF or CGC is stored with neither
// and a reduced code numbered after the highest, and noted.
bool MigrarCadastros(const EscolhasMigracao& escolhas, const AcompanhamentoMigracao& acompanhamento);

// The second unit: when `recriarCadastros`, the accounts, types and banks
// rebuilt from the title files; then the payable and receivable titles with
// their lines. False when stopped; a missing account or type throws
// AvisoMigracao, any failure rolls the whole unit back.
bool MigrarTitulos(const EscolhasMigracao& escolhas, bool recriarCadastros,
                   const AcompanhamentoMigracao& acompanhamento);

// What a run that did not end well left stored, for the closing message.
QString ParteGravadaMigracao(bool cadastrosGravados, bool titulosGravados, const EscolhasMigracao& escolhas);

// Value rules of the old files (texts as TextoImportado stores them).
// The discount of a receivable from its title value and interest.
Decimal DescontoReceber(const Decimal& valor, const Decimal& juros);
// A title's code "03.12" as group 3 and item 12; false unless both are two characters.
bool GrupoItemTitulo(const QString& codigo, int& grupo, int& item);
// The reduced code made from a document's digits: a person's digits 4-6 and
// 10-11 of the CPF, a company's 6-8 and 13-14 of the CNPJ, read as a number
// and zero-padded to five ("1234567890" gives "04560"); empty without digits.
QString ReduzidoDoDocumentoMigrado(const QString& digitos, bool pessoa);

}  // namespace kv::dataexchange
