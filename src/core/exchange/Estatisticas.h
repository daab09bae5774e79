#pragma once
// The usage statistics of the selection tool: for one estimator and month, how many items of the
// proposals registered in the month (by number: year digit, month, division) were made with the
// selection tool, how many only as manual items ("F"), how many not at all; then the same for the
// proposals offered in the month (by DATA_PROPOSTA). Three listings go with it: the proposals and
// the items offered by the estimator in the month, and the contacts of the proposals registered in
// a month for a division. Declined proposals ("DE") never count. Each reads with one query.
#include "documents/Relatorio.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vortiga::troca {

struct EscolhaEstatistica {
    int ano = 0;        // four digits
    int mes = 0;        // 1 to 12
    QString divisao;    // two-letter code
    QString orcamentista;

    // The number prefix: last digit of the year, the month, the division ("503CI").
    QString prefixo() const;
    // "03/2005".
    QString referencia() const;
    bool completa() const { return ano > 0 && mes >= 1 && mes <= 12 && !divisao.isEmpty(); }
};

// The years of the proposals' registration dates (DATA_CONSULTA), most recent first; the divisions
// of DIV_VENDAS, each once, by code. Throw db::DbError.
QStringList anosEstatistica(const QSqlDatabase& db);
QStringList divisoesEstatistica(const QSqlDatabase& db);
// The estimator codes of the proposals registered in the month for the division (declined ones
// too), sorted; empty while the choice is not complete. Throws db::DbError.
QStringList orcamentistas(const QSqlDatabase& db, const EscolhaEstatistica& e);
// "NOME SOBRENOME" of a staff code (" " when there is none); the heading "code - NOME SOBRENOME -
// division". Throw db::DbError.
QString nomeOrcamentista(const QSqlDatabase& db, const QString& codigo);
QString cabecalhoOrcamentista(const QSqlDatabase& db, const QString& codigo);

struct Sintetico {
    QString orcamentista; // the heading
    QString referencia;
    int propostas = 0;          // registered in the month (each version a row)
    int itensFerramenta = 0, itensManuais = 0, itensFaltando = 0;
    int totalItens() const { return itensFerramenta + itensManuais + itensFaltando; }
    int ofertadas = 0;          // proposals offered in the month
    int itensOfertados = 0, ofertadosFerramenta = 0, ofertadosManuais = 0;
};
// A share "33,3%"; "-" when the whole is 0.
QString parcela(int parte, int todo);

Sintetico sintetico(const QSqlDatabase& db, const EscolhaEstatistica& e);

struct PropostaOfertada {
    QString numero, versao, data, cliente, contato, status; // data "dd/mm/yyyy"
};
std::vector<PropostaOfertada> propostasOfertadas(const QSqlDatabase& db, const EscolhaEstatistica& e);

struct ItemOfertado {
    QString chave;   // "number-version-line"
    QString modelo;  // MODELO + " " + TAMANHO, or OBS9 + " " + OBS10 for "VÁRIOS MODELOS"
    QString quantidade;
    QString selecao; // "M" for a manual item, "V" for one made with the selection tool
};
std::vector<ItemOfertado> itensOfertados(const QSqlDatabase& db, const EscolhaEstatistica& e);

struct ContatoProposta {
    QString numero, cliente, contato, fone, fax, email;
};
std::vector<ContatoProposta> contatosPropostas(const QSqlDatabase& db, const EscolhaEstatistica& e);

// The four reports (10 mm margins): the synthetic one on one Letter page, the proposals and items
// listings on A4, the contacts on A4 landscape; each printed also when empty.
relatorio::Relatorio relatorioSintetico(const Sintetico& s);
relatorio::Relatorio relatorioPropostas(const std::vector<PropostaOfertada>& l, const QString& referencia,
                                        const QString& cabecalho);
relatorio::Relatorio relatorioItens(const std::vector<ItemOfertado>& l, const QString& referencia,
                                    const QString& cabecalho);
relatorio::Relatorio relatorioContatos(const std::vector<ContatoProposta>& l);

} // namespace vortiga::troca
