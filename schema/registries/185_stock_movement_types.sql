-- Stock movement types: what kind of stock event a movement is. The
-- outgoing and incoming operations, the operation natures and the
-- configuration's inventory adjustment name one by its key. A type typed
-- without a number takes the next one from the generator.
CREATE GENERATOR GEN_ESTOQUE_MOVIMENTO_TIPO;

CREATE TABLE ESTOQUE_MOVIMENTO_TIPO (
    EMT_REGISTRO                   INTEGER NOT NULL,
    EMT_DESCRICAO                  VARCHAR(50),
    -- E entry, S exit, D return of an exit, R return of an entry,
    -- T transfer between divisions, A adjustment, I inventory count
    EMT_TIPO                       VARCHAR(1),
    EMT_MOVIMENTA_ESTOQUE          VARCHAR(1),
    EMT_INVENTARIO_FINAL           CHAR(1),
    CONSTRAINT PK_ESTOQUE_MOVIMENTO_TIPO PRIMARY KEY (EMT_REGISTRO)
);

SET TERM ^ ;

CREATE TRIGGER TBI_ESTOQUE_MOVIMENTO_TIPO FOR ESTOQUE_MOVIMENTO_TIPO
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.EMT_REGISTRO IS NULL OR NEW.EMT_REGISTRO = 0) THEN
        NEW.EMT_REGISTRO = GEN_ID(GEN_ESTOQUE_MOVIMENTO_TIPO, 1);
END^

SET TERM ; ^
