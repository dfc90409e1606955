un
trois
deux
quatre
