#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

namespace kv {

// The configuration of the selected company that the business modules keep for
// the whole process and the shared library reads. The configuration loader
// fills it from the company's EMPRESAS and CODIGOS rows (all but the caption
// and the caching switch); the module that opens the business forms creates it
// and sets its caption. The user manager neither creates nor fills it.
struct ConfiguracaoEmpresa {
    QString caption;  // module caption carried by the business forms' boxes

    QString CECODEMP;  // the company's code
    QString EM_RAZAO;  // legal name
    QString EM_CIDADE;
    QString EM_CNPJ;
    QString EM_ESTADO;

    // Companies whose registers this company uses.
    QString EM_FORNECEDORCOD;    // suppliers
    QString EM_CLIENTECOD;       // clients
    QString EM_PRODUTOCOD;       // products
    QString EM_RECDESPCOD;       // revenue and expense codes
    QString EM_DEPARTAMENTOCOD;  // cost centres

    QString EM_CONTABIL;  // accounting system: 'C' the suite's own, 'O' another

    // Mail.
    QString EM_SMTP;
    QString EM_POP;
    QString EM_AUTENTICACAO;
    int porta = 0;

    QString tituloRelatorio;  // report title

    // Product-code kinds ("0".."5") and the product column each selects; set
    // only through DefinirCodigoProdutoCompras / DefinirCodigoProdutoVendas.
    QString tipoCodigoCompras;
    QString campoCodigoCompras = QStringLiteral("Pr_Codigo");
    QString tipoCodigoVendas;
    QString campoCodigoVendas = QStringLiteral("Pr_Codigo");

    int maxLog = 0;  // audit-log rows kept per company; 0 = no limit

    // The shared columns of the company's CODIGOS row, by column name in
    // upper case, as the configurator last refreshed them.
    QHash<QString, QVariant> codigos;
    // CO_CASASENTRADA as that many "0" characters ("00" below 1).
    QString casasEntrada;
    // The company whose CODIGOS row this company uses.
    QString codigoConfiguracao;
    // Further EMPRESAS columns the configurator refreshes (invoice kinds,
    // withholding flags and revenue keys, automatic codes, accounting kind),
    // by column name in upper case; flags as booleans.
    QHash<QString, QVariant> empresa;

    // A flag of the shared configuration columns: set when the refresh stored
    // true, or when the value is exactly "S".
    bool flag(const QString& coluna) const;

    int carregado = 0;          // 1 once the loader has filled it
    bool cacheLookups = false;  // binders reuse an open lookup query
};

// The configuration of this process (an empty, not-loaded one until the
// business module fills it).
ConfiguracaoEmpresa& configuracaoEmpresa();

// Stores the purchases (sales) code kind and its product column: Pr_Codigo for
// "0" and "1", Pr_Chave01 for "2", Pr_Chave02 for "3", Pr_Chave03 for "4",
// Pr_Barras for "5"; any other kind keeps the column stored before.
void DefinirCodigoProdutoCompras(ConfiguracaoEmpresa& config, const QString& tipo);
void DefinirCodigoProdutoVendas(ConfiguracaoEmpresa& config, const QString& tipo);
// Stores the audit-log limit.
void DefinirMaximoLog(ConfiguracaoEmpresa& config, int valor);

// The company whose register the configured company uses, from one of its
// sharing codes (EM_PRODUTOCOD, EM_CLIENTECOD ...): the code trimmed, or the
// configured company itself when the code is blank.
QString EmpresaDoRegistro(const QString& compartilhada);

}  // namespace kv
