#pragma once
// Demo proposal lines as the demo steps write them: a line with its scope rows, its family row
// (HORIZONTAL, VERTICAIS, SUBMERSIVEL, SUBMERSA or POLPA, from the catalogue's construction and
// material rows) and a spare-parts line with its parts. Values are bound; nothing is committed here.
#include <QSqlDatabase>
#include <QString>

#include <utility>
#include <vector>

namespace vortiga::escopo::submersa {
struct EstadoSubmersa;
}

namespace vortiga::demo {

// A scope row of a line (ACESSORIO_LIN_PROPOSTA).
struct Escopo {
    const char* tipo;      // ACESSORIO_PARA_BOMBA
    const char* descricao; // DESCRICAO
    double quantidade;
    double preco; // VALOR_UNITARIO
    const char* codigo;
    std::vector<const char*> ca; // CA1, CA2, ...
    double fator = 1.0;
    double desconto = 0.0;
    const char* familia = nullptr; // TIPO_DATASHEET of the row when it is not the line's
};

// A proposal line (LINHA_PROPOSTA).
struct Linha {
    int linha;
    const char* familia;   // TIPO_DATASHEET
    const char* selecao;   // TIPO_SELECAO
    const char* tipoLinha; // "B" basic, "A" alternative
    int referencia;        // the basic line of an alternative
    const char* modelo;
    const char* tamanho;
    const char* comb;
    const char* tag;
    int bombas;
    const char* servico;
    const char* liquido;
    double temperatura, pesoEspecifico;
    double vazao, altura, npshDisponivel, npshRequerido;
    int rotacao;
    double rendimento; // %
    double preco;      // one pump set
    std::vector<Escopo> escopo;
    const char* vinculo = ""; // LINHA_VINCULO: the line holding the spare parts
};

// Values of a family row that differ from line to line.
struct Familia {
    int diamProjeto = 0, diamProjetoExterno = 0; // 0: from the catalogue's largest impeller
    const char* vedacao = "M";                   // horizontal: "G" packing, "M" mechanical seal
    const char* gaxeta = "";
    const char* pintura = "P";
    const char* normaPintura = "";
    const char* tensao = "";
    const char* diametroConjunto = nullptr; // borehole: the set's largest diameter (its motor's); else from the pump
    const char* pcq = nullptr;     // submersible: PCQ_SUBVEL / DESENHO_SUBVEL, "C" when the line has
    const char* desenho = nullptr; // tests or drawings (left NULL unless given)
    std::vector<std::pair<const char*, const char*>> materiais; // typed for a model the catalogue lacks
};

// A spare part (SOBRESSALENTES).
struct Peca {
    const char* descricao;
    const char* material;
    int quantidade;
    double preco;
    double fator = 1.0;
    double desconto = 0.0;
};

// Inserts the line and its scope rows.
void insereLinha(const QSqlDatabase& db, const QString& numero, const QString& versao, const Linha& l);

// Inserts the line, its scope rows and, unless it was made outside the program ("F"), its family row.
void linhaComFamilia(const QSqlDatabase& db, const QString& numero, const QString& versao, const Linha& l,
                     const Familia& f = {});

// The spare parts of a pump line: the line `linha` of family "P" (on the pump's model and size) with
// its SOBRESSALENTES rows, its price the sum of the parts at their factor and discount; `vinculo`
// its LINHA_VINCULO (the pump line it serves, or empty).
void sobressalentes(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha, const Linha& bomba,
                    const std::vector<Peca>& pecas, const char* vinculo = "");

// The motor the borehole page gives the line loaded in `e` when the user takes the first of each
// list: the smallest power it offers (none below the least power the line's motor must carry: its
// power at the end of the curve, or its absorbed power), started direct at 380 V three-phase, or by
// the first starting method and voltage its catalogue has a motor for at that power.
void motorDaPagina(const QSqlDatabase& db, escopo::submersa::EstadoSubmersa& e);

// The scope of a borehole line (family "S") as its page saves it: the motor of motorDaPagina and
// the supplies of `incluidos` ("BRACADEIRA", "PRESILHA", "EMENDA", "RELE", "TESTES E ENSAIOS"),
// priced from the catalogue; the chosen motor on its SUBMERSA row.
void escopoDaSubmersa(const QSqlDatabase& db, const QString& numero, const QString& versao, int linha,
                      const std::vector<const char*>& incluidos);

// Every pump line's prices as the price sheet writes them back (its total, rounding value and
// price of one pump, the pumps of its pump row): a print of the sheets, which writes them back
// first, leaves them as they are. Unless `sobressalentesTambem`, a spare-parts line keeps the price
// the spare-parts form writes (the sum of its parts) until the demo's last step writes the
// registered proposals' sheets back whole (CargaDemo.h, troca).
void precosDaPlanilha(const QSqlDatabase& db, const QString& numero, const QString& versao, bool sobressalentesTambem);

} // namespace vortiga::demo
