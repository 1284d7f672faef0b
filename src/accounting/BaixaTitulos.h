#pragma once

#include "accounting/BaixaLote.h"
#include "accounting/HistoryTemplates.h"
#include "accounting/IntegracaoContabil.h"
#include "accounting/IntegrationRun.h"
#include "accounting/IntegrationSettings.h"
#include "platform/Decimal.h"

#include <QHash>
#include <QList>
#include <QSqlRecord>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// The double-entry settlement and provision of settled titles, payable or
// receivable: the titles of a group (a cheque, a settlement notice) are
// checked together, consecutive titles of one bank account and one day make
// one balanced entry (the party or the items, the interest, fine and
// discount lines, what the settlement added beyond them, and the bank).
// What a side changes is data (`LadoBaixa`); only the title's own lines,
// booked differently by each side, are the side's.
namespace kv::accounting {

// What one side of the settlements reads and books.
struct LadoBaixa {
    QString letra;  // "D" payable, "R" receivable: the log's and the identifier's
    LadoHistorico lado = LadoHistorico::Pagar;
    QString colunaGrupo;         // TI_CHEQUE, TI_AVISO: the titles checked together
    QString tipoPlanilha;        // the worksheet's type of the title lines
    QString colunaCodigo;        // DS_REGISTRO, RE_REGISTRO of a line and its code
    QString colunaHistorico;     // the code's accounting history
    QString colunaCodigo1, colunaCodigo2;  // the code's "DDD.DDD"
    // A code released by the title's net value (none for a side without
    // them): its line carries the whole TI_VLRTITULO.
    QString colunaPeloLiquido;
    // Every line of a title with what the readers take of its code, in the
    // lines' order (SqlLinhasDoTitulo of the payables, `pagar`, or the
    // receivables): the title lines are those whose code is released
    // (`colunaLiberacao` "S"), a provision's, when the side names
    // `colunaRegimeCaixa`, those whose code is found (CODIGO_ACHADO not
    // null) and not kept on the cash basis, released or not; the interest,
    // fine and discount lines those of the configured codes.
    bool pagar = true;
    QString colunaLiberacao, colunaRegimeCaixa;
    // The side's codes and the run's account columns of a code (debit,
    // credit) and of the party.
    CodigosIntegracao IntegracaoContabil::*codigos = nullptr;
    QString ColunasConta::*colunaDebito = nullptr;
    QString ColunasConta::*colunaCredito = nullptr;
    QString ColunasConta::*colunaPartida = nullptr;
    // The configured interest, fine and discount codes.
    int ConfiguracaoIntegracao::*juros = nullptr;
    int ConfiguracaoIntegracao::*multa = nullptr;
    int ConfiguracaoIntegracao::*desconto = nullptr;
    // Interest and fine on the debit side (payables), the discount and the
    // bank on the other; receivables the other way round.
    bool acrescimoNoDebito = true;

    // The checks: the bank's and the party's columns checked (empty: the
    // ones posted), the chart searched in every output mode rather than
    // On-Line only, the reduced columns of a code checked in place of the
    // posted ones (debit, credit; empty: the posted ones). A line of a
    // positive amount is booked on the code's debit account when interest
    // is (payables), on its credit account otherwise; a line of 0 on the
    // debit account either way.
    QString colunaBancoVerificada, colunaPartidaVerificada;
    bool contaNoPlano = false;
    QString reduzidaDebito, reduzidaCredito;
    QString partidaInvalida, partidaGrau, partidaEmBranco;
    bool partidaPontoFinal = true;
    // On-Line an item's split rows must name accounting cost centres.
    bool rateios = false;
    // The worksheet takes an interest, fine or discount line as it is.
    bool planilhaSemCodigos = false;
    // A provision's discount code without account is called invalid.
    bool descontoProvisaoInvalido = false;
    bool avisoNoHistorico = false;  // TI_AVISO, else TI_CHEQUE
    // The interest, fine and discount rows leave their other side blank;
    // what the settlement added beyond the lines is booked on the account
    // of the side it falls on rather than on its code's usual one.
    bool acrescimosOutroLadoBranco = false;
    bool extraNaContaDoLado = false;
    // A title whose own amount is 0 books only what its settlement added.
    bool semLinhasDeZero = false;
    // A change of bank account closes the run as its end does (a run of
    // nothing dropped, one of 0 without bank row), and the bank row of a
    // run a change closes leaves its other side blank.
    bool trocaDeBancoComoFim = false;
    bool mudancaOutroLadoBranco = false;
};

// What the reader takes from a title row, read once: the wide title
// statement's columns are found by position, resolved on its first row.
struct TituloLido {
    const QSqlRecord* linha = nullptr;
    QString registro, empresa, identificador;
    QDate data;  // of the settlement, or of the issue for a provision
    QString grupo, codigoBanco, contaBanco, numero;
    QString bancoVerificado, partida, partidaVerificada;
    DadosHistorico historico;  // the title's part of its history texts
    ValoresDaBaixa valoresBaixa;  // TI_VLRTITULO and what the settlement kept
    // The interest, fine and discount lines and what the settlement added
    // beyond them, read when first asked.
    bool acrescimosLidos = false;
    std::array<std::optional<LinhaConfigurada>, 3> especiais;
    std::array<Decimal, 3> valores;
    AcrescimosBaixa acrescimos;
};

// The reader of one side's settled or provisioned titles; the side supplies
// the title's own lines.
class BaixaDeTitulos {
public:
    BaixaDeTitulos(IntegracaoContabil& run, const LadoBaixa& lado, bool provisao, const FonteIntegracao& titulos);
    virtual ~BaixaDeTitulos() = default;
    void executar();

protected:
    // The title's own lines: the party's for `proprio`, or its items.
    virtual void linhasProprias(TituloLido& t, const Decimal& proprio) = 0;

    void registrar(const TituloLido& t, const QString& mensagem, bool erro);
    // The account's finding against the chart and grade, logged.
    bool conferirConta(const TituloLido& t, const QString& conta, const QString& invalida, const QString& grau,
                       bool pontoFinal = true);
    QList<QSqlRecord> itens(const TituloLido& t) const;
    // Every line of the title (see LadoBaixa::sqlLinhas); only those of the
    // configured interest, fine and discount codes when no other line can
    // count for the run's titles (linhasSoDosCodigos).
    QList<QSqlRecord> linhas(const TituloLido& t) const;
    bool linhaDoTitulo(const QSqlRecord& linha) const;
    QStringList historico(const TituloLido& t, bool debito, const std::optional<QString>& descricao,
                          int codigo) const;
    void acrescentar(const TituloLido& t, bool debito, const QString& conta, const Decimal& valor,
                     const QStringList& historicos, bool outroLadoBranco = false, const QString& centro = {});
    QString coluna(bool debito) const;
    bool configurado(int codigo) const
    {
        return codigo > 0 && (codigo == this->codigo(0) || codigo == this->codigo(1) || codigo == this->codigo(2));
    }
    int codigo(int i) const;
    const CodigosIntegracao& codigos() const;
    bool planilha() const { return run_.ModoSaida == PlanilhaContabil; }

    IntegracaoContabil& run_;
    const LadoBaixa& lado_;
    bool provisao_;

private:
    void lerTitulos();
    bool verificar(TituloLido& t);
    // The checks of a title without a party account: its lines' accounts.
    // Returns false when one is blank (the party's blank finding follows);
    // other findings clear `ok`.
    bool verificarItens(const TituloLido& t, bool& ok);
    // The account of a code's or line's row that the checks search for.
    QString contaVerificada(const QSqlRecord& r, bool debito) const;
    void postarGrupo(qsizetype inicio, qsizetype fim);
    void linhasDoTitulo(TituloLido& t);
    void linhasDaBaixa(TituloLido& t);
    // Closes the run: its lines with the bank row for `total` (none when
    // `semBanco`), checked and written, or listed on the worksheet.
    void fecharLote(const TituloLido& ultimo, const QDate& data, const Decimal& total, bool mudanca,
                    bool semBanco = false);
    void fecharOuDescartar(const TituloLido& ultimo, const QDate& data, const Decimal& total, bool mudanca);
    QList<QSqlRecord> itensConfigurados(const TituloLido& t) const;
    // Whether the run's titles need no line but those of the configured
    // codes (see linhas).
    bool linhasSoDosCodigos() const;
    // The title's interest, fine and discount lines, what each carries and
    // what the settlement added beyond them (none for a provision).
    void lerAcrescimos(TituloLido& t) const;

    const QList<QSqlRecord>& titulos_;
    const QList<QVariantList>& valores_;
    bool soBaixados_;  // the rows have no TI_BAIXADO: every one is settled
    std::vector<TituloLido> lidos_;
    LoteTexto lote_;
    mutable ConsultasDoTitulo consultas_;
    mutable std::optional<CodigosDasLinhas> codigosDasLinhas_;
    bool soLinhasDosCodigos_ = false;
    // An account's finding in the chart and the texts it was asked with
    // (see conferirConta).
    struct ContaPedida {
        QString conta, invalida, grau;
        bool pontoFinal = true;
        bool operator==(const ContaPedida& o) const
        {
            return pontoFinal == o.pontoFinal && conta == o.conta && invalida == o.invalida && grau == o.grau;
        }
        friend size_t qHash(const ContaPedida& c, size_t seed = 0)
        {
            return qHashMulti(seed, c.conta, c.invalida, c.grau, c.pontoFinal);
        }
    };
    QHash<ContaPedida, std::optional<QString>> achadosNoPlano_;
    QString sqlDosCodigos_;  // the lines of the configured codes, when those alone count
    QString numero_;
};

}  // namespace kv::accounting
